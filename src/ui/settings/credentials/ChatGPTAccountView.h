#pragma once

#include "ChatGPTUsageState.h"
#include "CredentialServices.h"

#include <QDateTime>
#include <QObject>
#include <QWidget>

#include <memory>
#include <optional>

class ChatGPTSignInCoordinator;
class CredentialButton;
class QVBoxLayout;
class StatusCard;
class TokenLabel;

// The ChatGPT page's view of things: the active profile's sign-in and identity, the shared
// usage refresher's results, and a sign-in coordinator of the page's own (leaving the page
// while it waits for the browser cancels the attempt and frees its ports).
class ChatGPTAccountModel : public QObject
{
    Q_OBJECT
public:
    explicit ChatGPTAccountModel(CredentialServices services, QObject* parent = nullptr);
    ~ChatGPTAccountModel() override;

    bool isSignedIn() const;
    bool isSigningIn() const;
    std::optional<QString> failureMessage() const;
    std::optional<QString> planLabel() const;
    ChatGPTUsageState usageState() const;
    std::optional<QDateTime> lastSuccess() const;
    QDateTime now() const;
    std::optional<QString> email() const;
    // The first eight characters of the account id and "…", whatever its length.
    std::optional<QString> workspaceText() const;

    ChatGPTSignInCoordinator* coordinator() const { return m_signIn.get(); }
    void setWindow(QObject* window);
    void signIn();
    void cancel();
    void signOut();

Q_SIGNALS:
    void changed();

private:
    CredentialServices m_s;
    std::unique_ptr<ChatGPTSignInCoordinator> m_signIn;
};

class ChatGPTAccountView : public QWidget
{
    Q_OBJECT
public:
    explicit ChatGPTAccountView(QWidget* parent = nullptr);
    explicit ChatGPTAccountView(CredentialServices services, QWidget* parent = nullptr);

    ChatGPTAccountModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void showUpdatedAgo();

    ChatGPTAccountModel* m_model = nullptr;
    StatusCard* m_status = nullptr;
    TokenLabel* m_statusTitle = nullptr;
    TokenLabel* m_statusDetail = nullptr;
    TokenLabel* m_badge = nullptr;
    QVBoxLayout* m_accountSlot = nullptr;
    QWidget* m_accountCard = nullptr;
};
