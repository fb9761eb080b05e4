/*
 * Runs a WebSocket connection once its handshake is over, in one of two modes that kOwnFrames
 * picks at compile time. With own frames, ReadFrames or ReadWaiting fills the frame reader's
 * space, Took notes how much came, and TakeFrames acts on each frame and reads again; what is sent
 * goes through the transport. Otherwise Beast frames the messages in messages_: Deliver hands one
 * on and asks for the next, while Queue, Write, Written and WriteNext keep a single write in
 * flight. Both modes hand messages to socketService_ and mark the start of a close in closing_.
 */
#pragma once

#include <sys/socket.h>

#include <cerrno>
#include <utility>

#include "server/net/web_connection.h"

// The connection's WebSocket half: its messages read and delivered, queued and written, and its
// close.
namespace zidu::server {

template <class Stream>
void WebConnection<Stream>::Close(std::string_view reason) {
    LogClosing(reason);
    if constexpr (kOwnFrames) {
        // The close goes after what waits.
        if (!closing_) {
            SayGoodbye(websocket::close_code::normal, /*answered=*/false);
        }
    } else {
        // Set before WriteNext, which starts the close only when it finds this set. With messages
        // still unwritten, the call from Written gets there after the last of them.
        closing_ = true;
        CutOffAfter(kGoodbyeTime);
        if (Unwritten() == 0) {
            WriteNext();
        }
    }
}

template <class Stream>
void WebConnection<Stream>::Ping() {
    // Does nothing when Beast frames the messages: there Open turns on the stream's own pings for
    // the backend's sockets.
    if constexpr (kOwnFrames) {
        if (!closing_) {
            HttpStream().SendPing();
        }
    }
}

template <class Stream>
void WebConnection<Stream>::SetMessageLimit(size_t bytes) {
    // This builds a new reader, so a call after reading has begun would drop the bytes the old one
    // held.
    if constexpr (kOwnFrames) {
        frames_.emplace(bytes);
    } else {
        messages_.read_message_max(bytes);
    }
}

template <class Stream>
void WebConnection<Stream>::Open() {
    handshake_.reset();
    NoDeadline();
    if constexpr (kOwnFrames) {
        // The weak pointer does not keep the connection alive; the shared one in each pending read
        // does.
        HttpStream().BeginMessages(this->weak_from_this());
    } else {
        messages_.auto_fragment(false);
        if (socketService_ == &hub_.backendSockets) {
            // The stream pings a silent one itself, as a ping of ours would have to wait for
            // its writes; the pongs reach the backend as any ping does.
            messages_.set_option(websocket::stream_base::timeout{
                .handshake_timeout = kGoodbyeTime,
                .idle_timeout = std::chrono::milliseconds(hub_.backend->limits().socketSilenceMs),
                .keep_alive_pings = true});
        }
        // Beast calls this from within its reads, so a ping or pong is noticed only while one is
        // under way.
        messages_.control_callback([this](websocket::frame_type type, beast::string_view) {
            if (type != websocket::frame_type::close) {
                socketService_->Ping(*this, hub_.Now());
            }
        });
    }
    // The service hears of the connection before the first read starts, so no message can reach it
    // ahead of Open.
    if (socketService_ == &hub_.roomSockets) {
        hub_.service.Open(*this, hub_.Now(), address().to_string());
    } else {
        hub_.backend->realtime().Open(*this, socketUser_, hub_.Now());
        socketUser_.clear();
    }
    if constexpr (kOwnFrames) {
        ReadFrames();
    } else {
        ReadNext();
    }
}

template <class Stream>
void WebConnection<Stream>::ReadFrames() {
    // The last read left room, so it took all there was and another try now would likely find
    // nothing. This waits for the socket to become readable, and ReadWaiting fetches the bytes.
    // After a read that filled its space, more may be there, so the read below follows at once.
    if (emptied_) {
        socket().async_wait(Socket::wait_read,
                            [self = this->shared_from_this()](beast::error_code error) {
                                if (error) {
                                    self->Fail(error);
                                } else {
                                    self->ReadWaiting();
                                }
                            });
        return;
    }
    const std::span<char> space = frames_->Space();
    socket().async_read_some(asio::buffer(space.data(), space.size()),
                             [self = this->shared_from_this(), room = space.size()](
                                 beast::error_code error, size_t bytes) {
                                 if (error) {
                                     self->Fail(error);
                                 } else {
                                     self->Took(bytes, room);
                                 }
                             });
}

template <class Stream>
void WebConnection<Stream>::ReadWaiting() {
    const std::span<char> space = frames_->Space();
    ssize_t bytes = 0;
    do {
        // MSG_DONTWAIT keeps this one call from blocking the thread, whatever the socket's mode; a
        // call that a signal broke off is made again.
        bytes = ::recv(socket().native_handle(), space.data(), space.size(), MSG_DONTWAIT);
    } while (bytes < 0 && errno == EINTR);
    if (bytes > 0) {
        Took(static_cast<size_t>(bytes), space.size());
    } else if (bytes == 0) {
        // No bytes means that the peer has ended its side. That holds only for a space that is not
        // empty, as a recv into no room gives 0 too.
        Fail(asio::error::eof);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
        ReadFrames();  // woken for what an earlier read took: it waits again
    } else {
        Fail({errno, boost::system::system_category()});
    }
}

template <class Stream>
void WebConnection<Stream>::Took(size_t bytes, size_t room) {
    // Set before TakeFrames, which ends in ReadFrames, where it is used. With room for 4096, a
    // read of 100 has emptied the socket, while one of 4096 may have left more.
    emptied_ = bytes < room;
    frames_->Filled(bytes);
    TakeFrames();
}

template <class Stream>
void WebConnection<Stream>::TakeFrames() {
    // One read may bring several frames, so this goes on until the reader needs more or finds a
    // fault. Both ways out read again, even while closing, as the peer's answer is still to come.
    for (;;) {
        const FrameReader::Frame frame = frames_->Next();
        switch (frame.kind) {
            case FrameReader::Kind::kNeedMore: ReadFrames(); return;
            case FrameReader::Kind::kMessage:
                // Looked at for each frame anew, as the service may close the connection over one
                // message while more wait in the same bytes.
                if (!closing_) {
                    socketService_->Receive(*this, frame.payload, hub_.Now());
                }
                break;
            // A ping counts towards a flood as a pong does, and is answered unless that ended
            // it.
            case FrameReader::Kind::kPing:
            case FrameReader::Kind::kPong:
                if (!closing_) {
                    socketService_->Ping(*this, hub_.Now());
                }
                if (frame.kind == FrameReader::Kind::kPing && !closing_) {
                    HttpStream().SendPong(frame.payload);
                }
                break;
            // The peer's answer to a close ends the handshake. Its own close is answered with
            // its code.
            case FrameReader::Kind::kClose:
                if (closing_) {
                    ShutAfterSending();
                } else {
                    Lose();
                    // A close code of 0 is answered with normal, any other with itself: 1001 gets
                    // 1001.
                    SayGoodbye(
                        frame.closeCode == 0 ? websocket::close_code::normal : frame.closeCode,
                        /*answered=*/true);
                }
                break;
            // What comes after a fault is read and dropped.
            case FrameReader::Kind::kFault:
                if (!closing_) {
                    LogClosing(websocket::make_error_code(frame.fault).message());
                    Lose();
                    // A message over the limit is answered with 1009, a bad payload with 1007 and
                    // every other fault with 1002.
                    SayGoodbye(frame.fault == websocket::error::message_too_big
                                   ? websocket::close_code::too_big
                               : frame.fault == websocket::error::bad_frame_payload
                                   ? websocket::close_code::bad_payload
                                   : websocket::close_code::protocol_error,
                               /*answered=*/true);
                }
                ReadFrames();
                return;
        }
    }
}

// With `answered` false, the sending side stays open until the peer's close arrives in TakeFrames.
// With it true, nothing more is due from us, so that side is shut once the close is out.
template <class Stream>
void WebConnection<Stream>::SayGoodbye(std::uint16_t code, bool answered) {
    closing_ = true;
    CutOffAfter(kGoodbyeTime);
    HttpStream().SendClose(code);
    if (answered) {
        ShutAfterSending();
    }
}

template <class Stream>
void WebConnection<Stream>::ShutAfterSending() {
    HttpStream().WhenSent([this] {
        beast::error_code ignored;
        // Only the sending side ends. Closing the socket outright with input unread could reset
        // the connection and lose the close frame on its way.
        socket().shutdown(Socket::shutdown_send, ignored);
    });
}

template <class Stream>
void WebConnection<Stream>::Lose() {
    // The service hears of the loss once, however many paths lead here.
    if (!std::exchange(lost_, true)) {
        socketService_->Lose(*this, hub_.Now());
    }
}

template <class Stream>
void WebConnection<Stream>::Deliver() {
    const auto bytes = incoming_.cdata();
    // The service gets a view into incoming_, valid only until the clear below.
    socketService_->Receive(*this, {static_cast<const char*>(bytes.data()), bytes.size()},
                            hub_.Now());
    incoming_.clear();
    // Clearing keeps the memory, so one large message would otherwise hold it for the connection's
    // whole life.
    if (incoming_.capacity() > kKeptBufferBytes) {
        incoming_.shrink_to_fit();
    }
    if (!closing_) {
        ReadNext();
    }
}

template <class Stream>
void WebConnection<Stream>::Queue(Outgoing message) {
    if constexpr (kOwnFrames) {
        Transport& transport = HttpStream();
        // With 900 bytes unsent and a limit of 1000, a message of 100 still goes and one of 101
        // cuts the peer off. Once the socket is closed, a message over the limit is dropped
        // without another log line.
        if (std::cmp_greater(transport.Unsent() + message.text().size(), hub_.limits.queuedBytes)) {
            if (socket().is_open()) {
                LogClosing("not reading");
                CutOff();
            }
        } else {
            transport.Send(std::move(message));
        }
    } else {
        // The count takes in the message being written too, as Written subtracts it only when it
        // is done.
        queuedBytes_ += std::ssize(message.text());
        if (queuedBytes_ > hub_.limits.queuedBytes) {
            if (socket().is_open()) {
                LogClosing("not reading");
                CutOff();
            }
        } else if (writing_) {
            waiting_.push_back(std::move(message));
        } else {
            Write(std::move(message));
        }
    }
}

template <class Stream>
void WebConnection<Stream>::Write(Outgoing message) {
    current_ = std::move(message);
    writing_ = true;
    // The write does not copy the text, so current_ must hold it until Written. The view is taken
    // after the move, since a short string's characters move with it.
    const std::string_view text = current_.text();
    messages_.async_write(asio::buffer(text.data(), text.size()), Then(&WebConnection::Written));
}

template <class Stream>
void WebConnection<Stream>::WriteNext() {
    if (next_ < waiting_.size()) {
        // next_ walks the queue instead of erasing its front: with three waiting it goes 1, 2, 3
        // and then back to 0 with the queue emptied. The message is moved out first, as emptying
        // destroys the elements.
        Outgoing message = std::move(waiting_[next_++]);
        if (next_ == waiting_.size()) {
            waiting_ = {};
            next_ = 0;
        }
        Write(std::move(message));
    } else if (closing_ && !std::exchange(closeStarted_, true)) {
        messages_.async_close(websocket::close_code::normal, Then(&WebConnection::CutOff));
    }
}

template <class Stream>
void WebConnection<Stream>::Written() {
    // The size is read before the text is let go, or the count would never go down.
    queuedBytes_ -= std::ssize(current_.text());
    current_.shared.reset();
    // Assigning an empty text would keep the memory of the last.
    std::string().swap(current_.own);
    writing_ = false;
    WriteNext();
}

}  // namespace zidu::server
