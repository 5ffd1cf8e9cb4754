#pragma once

class QApplication;

namespace nomorika::ui {

// The interface in the language the user chose, else in the locale's; false
// when its translation, or Qt's own in Japanese, could not be loaded.
bool startInUsersLanguage(QApplication& app);

// Whether a window system can be reached; tells why on standard error if not.
bool displayAvailable();

}  // namespace nomorika::ui
