#include "desktop/setup_files.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <string>
#include <variant>

#include "desktop/main_window.h"
#include "desktop/toolkit/message_box.h"
#include "desktop/toolkit/settings.h"
#include "desktop/toolkit/texts.h"
#include "setup/setup.h"

namespace {

using texts::TextId;

const texts::Catalogue& catalogueOf(const MainWindow& form)
{
    return form.model().catalogue();
}

void showProblem(MainWindow& form, const std::string& text)
{
    messageBoxService().show(&form, applicationTitle(), QString::fromStdString(text), MessageIcon::Error);
}

std::string fileProblem(const MainWindow& form, const QString& path, std::string_view problem)
{
    const std::string name = QFileInfo(path).fileName().toStdString();
    return texts::substitute(catalogueOf(form).text(TextId::SetUpFileMessage), {name, problem});
}

// The read set-up applied, or its message shown (named after the file when there is one).
bool applyRead(MainWindow& form, const setup::ReadResult& result, const QString& path)
{
    if (const auto* error = std::get_if<setup::ReadError>(&result)) {
        const std::string message = error->message(catalogueOf(form));
        showProblem(form, path.isEmpty() ? message : fileProblem(form, path, message));
        return false;
    }
    form.applySetUp(std::get<setup::SetUp>(result));
    return true;
}

}  // namespace

QString setUpLink(const MainWindow& form)
{
    const QString address = userSettings().value(QString::fromLatin1(kPageAddressKey)).toString();
    return address + QLatin1Char('#') + QString::fromStdString(setup::toFragment(form.captureSetUp()));
}

void copySetUpLink(const MainWindow& form)
{
    QGuiApplication::clipboard()->setText(setUpLink(form));
}

void chooseSetUpFileToSave(MainWindow& form)
{
    const texts::Catalogue& texts = catalogueOf(form);
    const QString path = QFileDialog::getSaveFileName(&form, textOf(texts, TextId::SaveSetUp),
                                                      QStringLiteral("depletion.depletion"),
                                                      textOf(texts, TextId::SetUpFilter));
    if (!path.isEmpty()) saveSetUpFile(form, path);
}

void chooseSetUpFileToOpen(MainWindow& form)
{
    const texts::Catalogue& texts = catalogueOf(form);
    const QString path = QFileDialog::getOpenFileName(&form, textOf(texts, TextId::OpenSetUp), QString(),
                                                      textOf(texts, TextId::SetUpFilter));
    if (!path.isEmpty()) openSetUpFile(form, path);
}

bool saveSetUpFile(MainWindow& form, const QString& path)
{
    const std::string text = setup::write(form.captureSetUp());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.flush()) {
        showProblem(form, texts::substitute(catalogueOf(form).text(TextId::SetUpCannotSave),
                                            QFileInfo(path).fileName().toStdString()));
        return false;
    }
    return true;
}

bool openSetUpFile(MainWindow& form, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showProblem(form, texts::substitute(catalogueOf(form).text(TextId::SetUpCannotOpen),
                                            QFileInfo(path).fileName().toStdString()));
        return false;
    }
    // One byte beyond the limit tells a file that is too large from one that fits.
    const QByteArray bytes = file.read(kMostSetUpFileBytes + 1);
    return applyRead(
        form, setup::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))), path);
}

bool openSetUpLink(MainWindow& form, const QString& link)
{
    const qsizetype hash = link.indexOf(QLatin1Char('#'));
    const QByteArray fragment = link.mid(hash < 0 ? 0 : hash + 1).toUtf8();
    return applyRead(form, setup::fromFragment(std::string_view(fragment.constData(), fragment.size())), {});
}

bool openSetUpArgument(MainWindow& form, const QString& argument)
{
    // A file's name may hold a "#" too: a file that is there is a file.
    const bool fileName = argument.endsWith(QStringLiteral(".depletion"), Qt::CaseInsensitive);
    if (fileName && QFileInfo::exists(argument)) return openSetUpFile(form, argument);
    if (argument.contains(QLatin1Char('#'))) return openSetUpLink(form, argument);
    if (fileName) return openSetUpFile(form, argument);
    return false;
}
