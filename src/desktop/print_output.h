#pragma once
// The file a print to PDF went to, kept for the session. Qt's print dialog
// starts every time from a file in the home folder; a teacher printing one
// worksheet after another would otherwise choose the folder again each time.

#include <QString>

class QPrinter;

class PrintOutput {
public:
    // Before the dialog: the file chosen last time, if the last print went to
    // a file (a print to a printer leaves the dialog's own default).
    void prepare(QPrinter& printer) const;
    // After the dialog was accepted: what it chose.
    void remember(const QPrinter& printer);

private:
    QString fileName_;
};
