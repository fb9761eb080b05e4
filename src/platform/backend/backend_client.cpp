/*
 * Sends the declared calls through one QNetworkAccessManager and hands each outcome back through
 * the engine. Transmit builds the request and ReadAnswer reads the reply, while Refuse ends a call
 * that is not sent. Both wrap the callback in Finishing, so it never runs inside the call that
 * started it. Keep stores the session whose token later signed-in calls carry.
 */
#include "platform/backend/backend_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/backend/backend_answer.h"
#include "platform/engine/engine.h"

namespace zidu {

BackendClient::BackendClient(BackendAddress address)
    : address_(std::move(address)), network_(std::make_unique<QNetworkAccessManager>()) {
    network_->setAutoDeleteReplies(true);
    network_->setTransferTimeout(static_cast<int>(address_.timeout.count()));
    // A redirect is not followed: its 3xx status reaches ReadAnswer, which does not count it as a
    // success.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

BackendClient::~BackendClient() = default;

int BackendClient::Unanswered() const {
    // Replies are children of the manager until they are deleted, which happens some time after
    // they finish, so finished ones are filtered out.
    const auto replies = network_->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    return static_cast<int>(std::ranges::count_if(
        replies, [](const QNetworkReply* reply) { return !reply->isFinished(); }));
}

// On a bad token the session held before stays as it was. The token does not say whether the
// account is new, so created is copied separately.
bool BackendClient::Keep(const api::SignedIn& signedIn) {
    auto session = BackendSession::Restore(signedIn.token);
    if (!session) {
        return false;
    }
    session->created = signedIn.created;
    session_ = std::move(session);
    return true;
}

namespace {

// Each call ends at the start of a frame of the engine that was current when it was made.
BackendDone Finishing(Engine& engine, Lifetime::Token owner, BackendDone done) {
    return [&engine, owner, done = std::move(done)](const BackendResult& result) {
        engine.Post(owner, [done, result] { done(result); });
    };
}

}  // namespace

void BackendClient::Refuse(BackendError error, BackendDone done) {
    Finishing(Engine::Current(), token(), std::move(done))({{}, std::move(error)});
}

void BackendClient::Transmit(std::string_view method, const std::string& target,
                             const std::string& body, BackendDone done, bool signedIn) {
    const BackendDone finish = Finishing(Engine::Current(), token(), std::move(done));
    if (signedIn && !session_) {
        finish({{}, BackendError{"Not signed in", 0, 0}});
        return;
    }
    QUrl url = address_.server;
    // The query is split off because setPath would encode the '?' as part of the path: "/a?b=1"
    // becomes path "/a" and query "b=1".
    const auto mark = target.find('?');
    url.setPath(QString::fromStdString(target.substr(0, mark)));
    if (mark != std::string::npos) {
        url.setQuery(QString::fromStdString(target.substr(mark + 1)), QUrl::StrictMode);
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (signedIn) {
        request.setRawHeader("Authorization", QByteArray::fromStdString(std::string(api::kBearer) +
                                                                        session_->token));
    } else {
        request.setRawHeader(QByteArray::fromStdString(std::string(api::kServerKeyHeader)),
                             QByteArray::fromStdString(address_.serverKey));
    }
    QNetworkReply* reply = network_->sendCustomRequest(
        request, QByteArray(method.data(), static_cast<int>(method.size())),
        QByteArray::fromStdString(body));
    QObject::connect(reply, &QNetworkReply::finished, network_.get(), [reply, finish] {
        // Without an HTTP answer the attribute is invalid, and the 0 passed instead makes
        // ReadAnswer report the reply's error string.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        finish(ReadAnswer(status.isValid() ? status.toInt() : 0, reply->readAll().toStdString(),
                          reply->errorString().toStdString()));
    });
}

}  // namespace zidu
