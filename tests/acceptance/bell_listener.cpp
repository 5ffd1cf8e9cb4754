// Prints "ready", then one line "bell" for every bell the X server rings, so
// the acceptance test can count the program's beeps.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  int event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  Display* display = XkbOpenDisplay(nullptr, &event, &error, &major, &minor, nullptr);
  if (!display) {
    std::fputs("bell_listener: cannot open the display with XKB\n", stderr);
    return 1;
  }
  XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
  XSync(display, False);
  std::puts("ready");
  std::fflush(stdout);
  for (;;) {
    XEvent next;
    XNextEvent(display, &next);
    if (next.type == event && reinterpret_cast<XkbEvent*>(&next)->any.xkb_type == XkbBellNotify) {
      std::puts("bell");
      std::fflush(stdout);
    }
  }
}
