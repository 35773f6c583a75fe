#pragma once

#include "WebSignInCookie.h"
#include "WebSignInSession.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class Sheet;
class WebSignInEmbedding;

// The sheet of a web sign-in: the title, a "Cancel" button and the site's login page, 520 × 680.
// The page runs in the sign-in helper, a program of ours with its own browser, started when the
// sheet first shows and ended when the sheet goes; on an X11 display the page shows inside the
// sheet, elsewhere in the helper's own window while the sheet says so. The sheet saves nothing,
// tests nothing and never closes itself: the presenter closes it from its callbacks (onSuccess,
// onCancel, onFailure when the helper is missing or fails).
class ConsoleAuthSheet : public QWidget
{
    Q_OBJECT
public:
    ConsoleAuthSheet(const QString& title, const QUrl& loginURL, const QString& cookieDomain,
                     std::function<void(const ConsoleCookieResult&)> onSuccess, std::function<void()> onCancel,
                     QWidget* parent = nullptr, std::function<void(const QString&)> onFailure = {},
                     QString helperPath = WebSignInSession::defaultHelperPath());
    ~ConsoleAuthSheet() override;

    // Shows the sheet window-modal over `window` and returns the dialog that holds it; deleting
    // or closing that dialog ends the sign-in.
    static Sheet* present(QWidget* window, ConsoleAuthSheet* sheet);

    WebSignInSession* session() const { return m_session; }
    // Whether the page shows inside the sheet (an X11 display), rather than in its own window.
    bool embedsPage() const { return m_embeds; }
    // The text the sheet shows where the page is not (its own window, or a failure).
    QString noteText() const;

    static constexpr int width = 520;
    static constexpr int height = 680;
    // What the sheet and the page it opens tell the user when the helper is missing or fails.
    static QString failureText();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void startSignIn();

    const QString m_title;
    const QUrl m_loginURL;
    const QString m_cookieDomain;
    std::function<void(const QString&)> m_onFailure;
    bool m_embeds = false;
    bool m_started = false;
    QWidget* m_body = nullptr;
    QLabel* m_note = nullptr;
    WebSignInSession* m_session = nullptr;
    std::unique_ptr<WebSignInEmbedding> m_embedding;
};
