#pragma once

#include "AboutModel.h"
#include "Sheet.h"

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

class ErrorAlertDisplay;
class HTTPTransport;

// One avatar: asks the page's model for its picture each time it appears.
class ContributorAvatar : public QAbstractButton
{
    Q_OBJECT
public:
    ContributorAvatar(Contributor contributor, AboutModel& model, QWidget* parent = nullptr);
    const Contributor& contributor() const { return m_contributor; }
    bool isLoadingImage() const { return m_loading; }
    bool hasImage() const { return !m_image.isNull(); }
    void loadAvatar();
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Contributor m_contributor;
    AboutModel& m_model;
    QImage m_image;
    bool m_loading = true;
};

// The About page: draws AboutModel and passes every choice to it.
class AboutView : public QWidget
{
    Q_OBJECT
public:
    explicit AboutView(QWidget* parent = nullptr);
    AboutView(AboutModel::Services services, HTTPTransport& avatars, std::shared_ptr<ErrorAlertDisplay> alerts,
              QWidget* parent = nullptr);
    AboutView(AboutModel::Services services, std::shared_ptr<ErrorAlertDisplay> alerts, QWidget* parent = nullptr);

    AboutModel* model() const { return m_model; }
    // The open feedback sheet, while there is one.
    Sheet* feedbackSheet() const { return m_feedback; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void drawContributors();
    void showFeedback();
    void closeFeedback();
    void confirmReset();

    AboutModel* m_model = nullptr;
    std::shared_ptr<ErrorAlertDisplay> m_alerts;
    QWidget* m_contributorsBox = nullptr;
    QPointer<Sheet> m_feedback;
};
