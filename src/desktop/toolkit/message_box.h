#pragma once
// The message-box service: every message box of the program goes through it, so
// tests can put a recorder in place of the real, modal boxes.

#include <QString>

class QWidget;

enum class MessageIcon { Error };

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows a modal box with the icon and one OK button; returns when closed.
    virtual void show(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) = 0;
};

// The service in use (a QMessageBox-based one unless replaced). Replacing returns
// the previous one; the caller keeps ownership of what it installs.
MessageBoxService& messageBoxService();
MessageBoxService* replaceMessageBoxService(MessageBoxService* service);

// Title of the failure report: the executable's file name without directory and
// extension, every letter after the first in lower case ("Depletion").
QString applicationTitle();
// The same rule for a given executable path or file name ("depletion" gives "Depletion").
QString applicationTitleOf(const QString& executablePath);
// Title of the domain-error box in Japanese: the executable's file name without
// directory (in English the box takes applicationTitle()).
QString executableFileName();

// The failure report of a message: "." appended when the last character sorts
// after "."; titled applicationTitle(), error icon, one OK button.
void showFailureReport(QWidget* parent, const QString& message);
// The text of that report (pure; used by showFailureReport and the tests).
QString failureReportText(const QString& message);
