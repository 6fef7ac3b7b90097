// Sends a storm of input to one X11 window, as fast as the connection takes
// it: rounds of a press of the space bar, a click at one point and a click
// at another, until the given number of events is sent. A child hammering
// mouse and keyboard, compressed into a fraction of a second.
//   storm-sender <window id> <events> <x1>,<y1> <x2>,<y2>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

struct Point {
    int x = 0, y = 0;
};

bool ParsePoint(const char* text, Point& point) {
    return std::sscanf(text, "%d,%d", &point.x, &point.y) == 2;
}

class Sender {
public:
    Sender(Display* display, Window window) : display_(display), window_(window) {}

    int sent = 0;

    void Click(Point at) {
        XEvent motion = Event(MotionNotify);
        motion.xmotion.x = at.x;
        motion.xmotion.y = at.y;
        motion.xmotion.same_screen = True;
        Send(motion, PointerMotionMask);
        for (const int type : {ButtonPress, ButtonRelease}) {
            XEvent button = Event(type);
            button.xbutton.x = at.x;
            button.xbutton.y = at.y;
            button.xbutton.button = Button1;
            button.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
            button.xbutton.same_screen = True;
            Send(button, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask);
        }
    }

    void Space() {
        for (const int type : {KeyPress, KeyRelease}) {
            XEvent key = Event(type);
            key.xkey.keycode = XKeysymToKeycode(display_, XK_space);
            key.xkey.same_screen = True;
            Send(key, type == KeyPress ? KeyPressMask : KeyReleaseMask);
        }
    }

private:
    // The fields every input event shares (they sit alike at the start of each kind).
    XEvent Event(int type) const {
        XEvent event{};
        event.xany.type = type;
        event.xany.send_event = True;
        event.xany.display = display_;
        event.xany.window = window_;
        event.xkey.root = DefaultRootWindow(display_);
        event.xkey.time = CurrentTime;
        return event;
    }
    void Send(XEvent& event, long mask) {
        XSendEvent(display_, window_, True, mask, &event);
        ++sent;
    }

    Display* display_;
    Window window_;
};

}  // namespace

int main(int argc, char** argv) {
    Point first, second;
    if (argc != 5 || !ParsePoint(argv[3], first) || !ParsePoint(argv[4], second)) {
        std::fprintf(stderr, "usage: storm-sender <window id> <events> <x1>,<y1> <x2>,<y2>\n");
        return 2;
    }
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "storm-sender: cannot open the display\n");
        return 1;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const long events = std::strtol(argv[2], nullptr, 10);
    Sender sender(display.get(), window);
    // Each round ends on a click at the second point, so the storm leaves
    // the window in a known state.
    while (sender.sent < events) {
        sender.Space();
        sender.Click(first);
        sender.Click(second);
    }
    XSync(display.get(), False);
    std::printf("%d events sent\n", sender.sent);
    return 0;
}
