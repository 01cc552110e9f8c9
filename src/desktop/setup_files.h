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

class QWidget;
namespace setup {
struct SetUp;
}
namespace texts {
class Catalogue;
}

// What the share menu needs of the windows; the main window gives it.
class SetUpWindows {
public:
    // What the user set in the windows, and a set-up replayed through their
    // handlers as the user would.
    virtual setup::SetUp captureSetUp() const = 0;
    virtual void applySetUp(const setup::SetUp& setUp) = 0;
    // The language of the messages, and the window the dialogs and boxes belong to.
    virtual const texts::Catalogue& catalogue() const = 0;
    virtual QWidget& dialogParent() = 0;

protected:
    ~SetUpWindows() = default;
};

// The settings key of the page's address that links start with.
inline constexpr const char* kPageAddressKey = "pageAddress";
// A set-up file is a few hundred bytes; reading stops well beyond that.
inline constexpr qint64 kMostSetUpFileBytes = 64 * 1024;

// The link of the windows' set-up.
QString setUpLink(const SetUpWindows& windows);
// "リンクをコピー": the link onto the clipboard.
void copySetUpLink(const SetUpWindows& windows);

// "設定を保存…" and "設定を開く…": a file dialog, then the file.
void chooseSetUpFileToSave(SetUpWindows& windows);
void chooseSetUpFileToOpen(SetUpWindows& windows);

// The set-up as UTF-8 text into the file; false (after a message box) if it
// could not be written.
bool saveSetUpFile(SetUpWindows& windows, const QString& path);
// The file's set-up applied; false (after one message box naming the file and
// the line) if it cannot be opened or read.
bool openSetUpFile(SetUpWindows& windows, const QString& path);
// A link's set-up (the text after its first "#") applied; false after a message box.
bool openSetUpLink(SetUpWindows& windows, const QString& link);
// A command line's argument: a link when it holds "#", a file when it ends in
// ".depletion"; anything else is not a set-up and is left alone (false).
bool openSetUpArgument(SetUpWindows& windows, const QString& argument);
