#pragma once
// What the program may show: the texts a result box may hold and the message
// boxes it may raise. Shared by the extreme-value tests and the session fuzzer.

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "desktop/toolkit/message_box.h"
#include "numbers/failure.h"
#include "numbers/number_text.h"
#include "numbers/text_to_number.h"
#include "recording_message_boxes.h"
#include "texts/catalogue.h"

// A result box shows a number the program computed: "0", a not-a-number or an
// infinity, or a number text that reads back to a double whose number text it
// is. The one exception: the largest texts, which round beyond the double range
// and so read back as the overflow failure.
inline bool isComputedNumberText(const std::string& text)
{
    if (text == "0" || text == "NAN" || text == "INF" || text == "-INF") return true;
    try {
        return numbers::numberText(numbers::textToNumber(text)) == text;
    } catch (const numbers::Failure& failure) {
        return failure.kind() == numbers::FailureKind::Overflow &&
               (text == "1.79769313486232E308" || text == "-1.79769313486232E308");
    }
}

// The failure report of a failure kind as the user sees it ("." appended).
inline QString failureReport(numbers::FailureKind kind, const QString& convertedText = {})
{
    return failureReportText(QString::fromStdString(texts::failureMessage(
        texts::japaneseCatalogue(), numbers::Failure(kind, convertedText.toStdString()))));
}

// One of the program's own message boxes: the failure report of the conversion
// error (naming one of the parameter texts), of the three floating-point
// failures, or the domain error of pow or sqrt; each with its title and the
// error icon.
inline bool isProgramMessage(const RecordedMessageBox& box, const std::vector<QString>& parameterTexts)
{
    using numbers::FailureKind;
    if (box.icon != MessageIcon::Error) return false;
    if (box.title == executableFileName() &&
        (box.text == QStringLiteral("pow: DOMAIN error") || box.text == QStringLiteral("sqrt: DOMAIN error")))
        return true;
    if (box.title != applicationTitle()) return false;
    for (FailureKind kind : {FailureKind::InvalidOperation, FailureKind::DivideByZero, FailureKind::Overflow})
        if (box.text == failureReport(kind)) return true;
    return std::any_of(parameterTexts.begin(), parameterTexts.end(), [&](const QString& text) {
        const QString message = QString::fromStdString(texts::failureMessage(
            texts::japaneseCatalogue(), numbers::Failure(FailureKind::Conversion, text.toStdString())));
        return box.text == failureReportText(message);
    });
}
