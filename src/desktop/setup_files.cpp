#include "desktop/setup_files.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <string>
#include <variant>

#include "desktop/toolkit/message_box.h"
#include "desktop/toolkit/settings.h"
#include "desktop/toolkit/texts.h"
#include "setup/setup.h"

namespace {

using texts::TextId;

void showProblem(SetUpWindows& windows, const std::string& text)
{
    messageBoxService().show(&windows.dialogParent(), applicationTitle(), QString::fromStdString(text),
                             MessageIcon::Error);
}

std::string fileProblem(const SetUpWindows& windows, const QString& path, std::string_view problem)
{
    const std::string name = QFileInfo(path).fileName().toStdString();
    return texts::substitute(windows.catalogue().text(TextId::SetUpFileMessage), {name, problem});
}

// The read set-up applied, or its message shown (named after the file when there is one).
bool applyRead(SetUpWindows& windows, const setup::ReadResult& result, const QString& path)
{
    if (const auto* error = std::get_if<setup::ReadError>(&result)) {
        const std::string message = error->message(windows.catalogue());
        showProblem(windows, path.isEmpty() ? message : fileProblem(windows, path, message));
        return false;
    }
    windows.applySetUp(std::get<setup::SetUp>(result));
    return true;
}

}  // namespace

QString setUpLink(const SetUpWindows& windows)
{
    const QString address = userSettings().value(QString::fromLatin1(kPageAddressKey)).toString();
    return address + QLatin1Char('#') + QString::fromStdString(setup::toFragment(windows.captureSetUp()));
}

void copySetUpLink(const SetUpWindows& windows)
{
    QGuiApplication::clipboard()->setText(setUpLink(windows));
}

void chooseSetUpFileToSave(SetUpWindows& windows)
{
    const texts::Catalogue& texts = windows.catalogue();
    const QString path = QFileDialog::getSaveFileName(
        &windows.dialogParent(), textOf(texts, TextId::SaveSetUp), QStringLiteral("depletion.depletion"),
        textOf(texts, TextId::SetUpFilter));
    if (!path.isEmpty()) saveSetUpFile(windows, path);
}

void chooseSetUpFileToOpen(SetUpWindows& windows)
{
    const texts::Catalogue& texts = windows.catalogue();
    const QString path =
        QFileDialog::getOpenFileName(&windows.dialogParent(), textOf(texts, TextId::OpenSetUp), QString(),
                                     textOf(texts, TextId::SetUpFilter));
    if (!path.isEmpty()) openSetUpFile(windows, path);
}

bool saveSetUpFile(SetUpWindows& windows, const QString& path)
{
    const std::string text = setup::write(windows.captureSetUp());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.flush()) {
        showProblem(windows, texts::substitute(windows.catalogue().text(TextId::SetUpCannotSave),
                                               QFileInfo(path).fileName().toStdString()));
        return false;
    }
    return true;
}

bool openSetUpFile(SetUpWindows& windows, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showProblem(windows, texts::substitute(windows.catalogue().text(TextId::SetUpCannotOpen),
                                               QFileInfo(path).fileName().toStdString()));
        return false;
    }
    // One byte beyond the limit tells a file that is too large from one that fits.
    const QByteArray bytes = file.read(kMostSetUpFileBytes + 1);
    return applyRead(windows,
                     setup::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
                     path);
}

bool openSetUpLink(SetUpWindows& windows, const QString& link)
{
    const qsizetype hash = link.indexOf(QLatin1Char('#'));
    const QByteArray fragment = link.mid(hash < 0 ? 0 : hash + 1).toUtf8();
    return applyRead(windows, setup::fromFragment(std::string_view(fragment.constData(), fragment.size())),
                     {});
}

bool openSetUpArgument(SetUpWindows& windows, const QString& argument)
{
    // A file's name may hold a "#" too: a file that is there is a file.
    const bool fileName = argument.endsWith(QStringLiteral(".depletion"), Qt::CaseInsensitive);
    if (fileName && QFileInfo::exists(argument)) return openSetUpFile(windows, argument);
    if (argument.contains(QLatin1Char('#'))) return openSetUpLink(windows, argument);
    if (fileName) return openSetUpFile(windows, argument);
    return false;
}
