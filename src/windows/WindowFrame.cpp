#include "WindowFrame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A running window manager answers at once. One that is still starting (loading its theme and
// fonts, which takes seconds where the font cache is stale) has already taken the screen but
// drops the requests it gets meanwhile (openbox does), so the request is sent again until it
// is answered. The limit only spares the wait on a manager that never answers.
constexpr int AnswerMilliseconds = 10000;
constexpr int AskAgainMilliseconds = 100;
constexpr int PollMilliseconds = 5;

template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

class X11 {
public:
    explicit X11(xcb_connection_t* connection)
        : connection_(connection)
    {
    }

    [[nodiscard]] xcb_atom_t atom(const char* name) const
    {
        const XcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection_,
                                  xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // The 32-bit values of a property; empty when it is missing or of another type.
    [[nodiscard]] std::vector<std::uint32_t> values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const
    {
        const XcbReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024),
                                   nullptr),
            &std::free);
        if (!reply || reply->type != type || reply->format != 32)
            return {};
        const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return {first, first + xcb_get_property_value_length(reply.get()) / 4};
    }

    [[nodiscard]] xcb_window_t root(xcb_window_t window) const
    {
        const XcbReply<xcb_get_geometry_reply_t> reply(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr), &std::free);
        return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
    }

    // A running window manager that estimates frames for windows not yet shown.
    [[nodiscard]] bool managerPromisesFrames(xcb_window_t root) const
    {
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        const std::vector<std::uint32_t> manager = values(root, check, XCB_ATOM_WINDOW);
        // A manager that has ended leaves the root's property behind, but not its own window's.
        if (manager.size() != 1 || values(manager[0], check, XCB_ATOM_WINDOW) != manager)
            return false;
        const std::vector<std::uint32_t> supported = values(root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
        return std::find(supported.begin(), supported.end(), atom("_NET_REQUEST_FRAME_EXTENTS")) != supported.end();
    }

    void requestFrame(xcb_window_t root, xcb_window_t window) const
    {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = atom("_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(connection_, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(connection_);
    }

    // Left, right, top and bottom, in device pixels; empty until the window manager has set them.
    [[nodiscard]] std::vector<std::uint32_t> frameExtents(xcb_window_t window) const
    {
        return values(window, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    }

private:
    xcb_connection_t* const connection_;
};

int logicalPixels(std::uint32_t devicePixels, qreal ratio)
{
    return static_cast<int>(std::lround(devicePixels / ratio));
}

// The frame an X11 window manager promises for the window. It is asked about a stand-in of the
// same kind, never shown: once the window itself exists natively, Qt would take a move before
// its first show as the place of the inside, not of the frame.
std::optional<QMargins> promisedFrame(const QWidget& window)
{
    // Other platforms (offscreen among them) may offer the interface without a connection.
    const auto* x11App = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11App || !x11App->connection())
        return std::nullopt;
    const X11 x11(x11App->connection());

    QWindow standIn(window.screen());
    standIn.setFlags(window.windowFlags());
    standIn.resize(window.size());
    standIn.create();
    const auto id = static_cast<xcb_window_t>(standIn.winId());
    const xcb_window_t root = x11.root(id);
    if (root == XCB_WINDOW_NONE || !x11.managerPromisesFrames(root))
        return std::nullopt;

    QElapsedTimer waited;
    waited.start();
    QElapsedTimer sinceAsked;
    while (!waited.hasExpired(AnswerMilliseconds)) {
        if (!sinceAsked.isValid() || sinceAsked.hasExpired(AskAgainMilliseconds)) {
            x11.requestFrame(root, id);
            sinceAsked.start();
        }
        const std::vector<std::uint32_t> extents = x11.frameExtents(id);
        if (extents.size() == 4) {
            const qreal ratio = standIn.devicePixelRatio();
            return QMargins(logicalPixels(extents[0], ratio), logicalPixels(extents[2], ratio),
                            logicalPixels(extents[1], ratio), logicalPixels(extents[3], ratio));
        }
        QThread::msleep(PollMilliseconds);
    }
    return std::nullopt;
}

}  // namespace

namespace windowframe {

QSize outerSize(const QWidget& window)
{
    if (!window.isVisible()) {
        if (const std::optional<QMargins> frame = promisedFrame(window))
            return window.size().grownBy(*frame);
    }
    return window.frameGeometry().size();
}

}  // namespace windowframe
