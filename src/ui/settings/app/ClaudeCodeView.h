#pragma once

#include "ClaudeCodeModel.h"

#include <QWidget>

class SharedDataStore;
class StatuslineService;

// The status-line page: draws ClaudeCodeModel and passes every choice to it.
class ClaudeCodeView : public QWidget
{
    Q_OBJECT
public:
    explicit ClaudeCodeView(QWidget* parent = nullptr);
    ClaudeCodeView(StatuslineService& service, SharedDataStore& store, std::function<std::optional<Profile>()> activeProfile,
                   QWidget* parent = nullptr);
    // Takes ownership of the model.
    explicit ClaudeCodeView(ClaudeCodeModel* model, QWidget* parent = nullptr);

    ClaudeCodeModel* model() const { return m_model; }

private:
    void redraw();

    ClaudeCodeModel* m_model = nullptr;
};
