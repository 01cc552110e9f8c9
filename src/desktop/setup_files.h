#pragma once
// The share menu of the main window and the command line: a set-up (setup/)
// as a link on the clipboard, as a .depletion file, or opened from either.
//
// The link is the page's address from the setting "pageAddress" followed by
// "#" and the set-up's fragment; without that setting it is "#" and the
// fragment alone, which a teacher appends to the page's address and which
// the command line takes as it is. A set-up that cannot be read is one
// message box naming where it came from and why, and changes nothing.

#include <QString>
#include <QtGlobal>

class MainWindow;

// The settings key of the page's address that links start with.
inline constexpr const char* kPageAddressKey = "pageAddress";
// A set-up file is a few hundred bytes; reading stops well beyond that.
inline constexpr qint64 kMostSetUpFileBytes = 64 * 1024;

// The link of the windows' set-up.
QString setUpLink(const MainWindow& form);
// "リンクをコピー": the link onto the clipboard.
void copySetUpLink(const MainWindow& form);

// "設定を保存…" and "設定を開く…": a file dialog, then the file.
void chooseSetUpFileToSave(MainWindow& form);
void chooseSetUpFileToOpen(MainWindow& form);

// The set-up as UTF-8 text into the file; false (after a message box) if it
// could not be written.
bool saveSetUpFile(MainWindow& form, const QString& path);
// The file's set-up applied; false (after one message box naming the file and
// the line) if it cannot be opened or read.
bool openSetUpFile(MainWindow& form, const QString& path);
// A link's set-up (the text after its first "#") applied; false after a message box.
bool openSetUpLink(MainWindow& form, const QString& link);
// A command line's argument: a link when it holds "#", a file when it ends in
// ".depletion"; anything else is not a set-up and is left alone (false).
bool openSetUpArgument(MainWindow& form, const QString& argument);
