#pragma once

#include "CredentialServices.h"

#include <QObject>
#include <QString>
#include <QWidget>

class CredentialButton;
class QLabel;
class QLineEdit;
class QWidget;
class TokenLabel;

// The ingest key page's state: the key field, the stored key's status line, the organisation's
// lock, and the outbox's delivery counts (read when the page is shown and after a change, not
// at every keystroke). The key lives only in the secret store.
class SpendlarkKeyModel : public QObject
{
    Q_OBJECT
public:
    explicit SpendlarkKeyModel(CredentialServices services, QObject* parent = nullptr);

    const QString& apiKey() const { return m_apiKey; }
    const QString& apiKeyStatus() const { return m_apiKeyStatus; }
    bool hasKey() const { return m_hasKey; }
    bool isManaged() const { return m_isManaged; }
    const DeliveryHealth& delivery() const { return m_delivery; }

    void setAPIKey(const QString& text);
    // "Save" while the field holds text, "Delete" while it is empty.
    bool buttonSaves() const { return !m_apiKey.isEmpty(); }
    bool buttonEnabled() const;
    void pressButton();

    void appear();
    void refreshKeyStatus();
    void saveApiKey();
    void deleteApiKey();

Q_SIGNALS:
    void changed();

private:
    void readDelivery();
    void applied(const QString& logLine);

    CredentialServices m_s;
    QString m_apiKey;
    QString m_apiKeyStatus;
    bool m_hasKey = false;
    bool m_isManaged = false;
    DeliveryHealth m_delivery;
};

class SpendlarkKeyView : public QWidget
{
    Q_OBJECT
public:
    explicit SpendlarkKeyView(QWidget* parent = nullptr);
    explicit SpendlarkKeyView(CredentialServices services, QWidget* parent = nullptr);

    SpendlarkKeyModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    SpendlarkKeyModel* m_model = nullptr;
    QLineEdit* m_field = nullptr;
    CredentialButton* m_button = nullptr;
    QWidget* m_managedNote = nullptr;
    TokenLabel* m_status = nullptr;
    QWidget* m_deliveryBody = nullptr;
};
