#pragma once
// A message-box service for tests: records every box (title, text, icon) and
// returns at once instead of waiting for a click.

#include <QString>
#include <ostream>
#include <vector>

#include "desktop/toolkit/message_box.h"

struct RecordedMessageBox {
    QString title;
    QString text;
    MessageIcon icon;

    friend bool operator==(const RecordedMessageBox&, const RecordedMessageBox&) = default;
    // Readable in test failures.
    friend void PrintTo(const RecordedMessageBox& box, std::ostream* out)
    {
        *out << "[" << box.title.toStdString() << "] " << box.text.toStdString();
    }
};

class RecordingMessageBoxes : public MessageBoxService {
public:
    void show(QWidget*, const QString& title, const QString& text, MessageIcon icon) override
    {
        boxes.push_back({title, text, icon});
    }

    std::vector<RecordedMessageBox> boxes;
};

// Installs a recorder for its lifetime and puts the previous service back.
class ScopedMessageBoxRecorder {
public:
    ScopedMessageBoxRecorder() : previous_(replaceMessageBoxService(&recorder_)) {}
    ~ScopedMessageBoxRecorder() { replaceMessageBoxService(previous_); }
    ScopedMessageBoxRecorder(const ScopedMessageBoxRecorder&) = delete;
    ScopedMessageBoxRecorder& operator=(const ScopedMessageBoxRecorder&) = delete;

    std::vector<RecordedMessageBox>& boxes() { return recorder_.boxes; }

private:
    RecordingMessageBoxes recorder_;
    MessageBoxService* previous_;
};
