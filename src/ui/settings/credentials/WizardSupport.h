#pragma once

#include "AppError.h"
#include "CredentialServices.h"
#include "LoggingService.h"
#include "ProfileManager.h"

#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <exception>
#include <functional>

// Small pieces the two credential wizards share.
namespace WizardSupport {

inline void log(const QString& message) { LoggingService::shared().log(message); }
inline void logError(const QString& message) { LoggingService::shared().logError(message); }

// Runs a credential write; the failure it threw or the keyring's refusal it reported, or null.
inline std::exception_ptr runWrite(const std::function<CredentialWriteResult()>& write)
{
    try {
        const CredentialWriteResult result = write();
        if (!result)
            return std::make_exception_ptr(*result.error);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// The error as the wizard records it, naming the operation where the error has no place yet.
inline AppError wrapAt(std::exception_ptr failure, const char* file, int line, const QString& function)
{
    AppError error = AppError::wrap(failure);
    if (!error.context)
        error.context = ErrorContext{QString::fromUtf8(file), line, function};
    return error;
}

// The web sign-in a wizard has open. The presenter's object stands for it: deleting it closes
// the sign-in, and its going (the person closed the sheet) is reported through onGone.
class OpenSignIn
{
public:
    void open(const WebSignInPresenter& present, const WebSignInRequest& request, QObject* context, std::function<void()> onGone)
    {
        close();
        if (!present)
            return;
        m_object = present(request);
        if (m_object)
            m_connection = QObject::connect(m_object, &QObject::destroyed, context, std::move(onGone));
    }
    void close()
    {
        QObject::disconnect(m_connection);
        if (QObject* object = m_object.data()) {
            m_object = nullptr;
            object->deleteLater();
        }
    }
    QObject* object() const { return m_object; }

private:
    QPointer<QObject> m_object;
    QMetaObject::Connection m_connection;
};

} // namespace WizardSupport
