// The services the application controller offers to the windows of every
// subsystem: web addresses and e-mails typed by the user, the context menu
// of a media with its reveal and extract commands, and opening a file with
// its default application.
#include "Application/KLAppController.h"

#include "Application/KLMediaContextMenu.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLFileChooser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSaveFile>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The address when the text is a complete web address of a scheme the
// program opens; an invalid address otherwise.
QUrl webAddressFor(const QString &text)
{
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("ftp");
    return url.isValid() && web && !url.host().isEmpty() ? url : QUrl();
}

// True when the text begins with a scheme ("javascript:", "file:", "C:"),
// as opposed to a host and its port ("localhost:8080").
bool namesScheme(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9]+([/?#]|$))"));
    return scheme.match(text).hasMatch();
}

// True when the text is one e-mail address and nothing more: no query,
// no second address, no line that could start a header.
bool isSingleAddress(const QString &address)
{
    for (const QChar c : address) {
        if (c == u'?' || c == u'&' || c == u',' || c == u';' || c.category() == QChar::Other_Control
            || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

// Files that the desktop would run rather than show: programs, scripts and
// desktop entries, by name, by their first bytes or by their type.
bool isRunnable(const QFileInfo &file)
{
    static const QStringList suffixes
        = { QStringLiteral("desktop"), QStringLiteral("sh"), QStringLiteral("bash"), QStringLiteral("zsh"),
              QStringLiteral("csh"), QStringLiteral("ksh"), QStringLiteral("fish"), QStringLiteral("command"),
              QStringLiteral("py"), QStringLiteral("pyc"), QStringLiteral("pyw"), QStringLiteral("pl"),
              QStringLiteral("rb"), QStringLiteral("js"), QStringLiteral("mjs"), QStringLiteral("php"),
              QStringLiteral("lua"), QStringLiteral("tcl"), QStringLiteral("jar"), QStringLiteral("bat"),
              QStringLiteral("cmd"), QStringLiteral("com"), QStringLiteral("exe"), QStringLiteral("msi"),
              QStringLiteral("scr"), QStringLiteral("ps1"), QStringLiteral("vbs"), QStringLiteral("appimage"),
              QStringLiteral("run"), QStringLiteral("flatpakref") };
    const QFileInfo target(file.canonicalFilePath());
    for (const QFileInfo &name : { file, target }) {
        if (suffixes.contains(name.suffix().toLower()))
            return true;
    }
    const QFileDevice::Permissions execute
        = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther | QFileDevice::ExeUser;
    if (target.permissions() & execute)
        return true;

    QFile content(target.filePath());
    if (!content.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = content.read(4096);
    if (head.startsWith("\x7f"
                        "ELF")
        || head.startsWith("#!") || head.startsWith("MZ") || head.contains("[Desktop Entry]"))
        return true;

    static const char *const runnableTypes[] = { "application/x-executable", "application/x-sharedlib",
        "application/x-desktop", "application/x-shellscript", "application/x-ms-dos-executable",
        "application/x-msdownload", "application/x-java-archive", "application/vnd.appimage", "text/x-python",
        "application/x-perl", "application/x-ruby", "application/javascript" };
    const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(target.fileName(), head);
    for (const char *runnable : runnableTypes) {
        if (type.inherits(QLatin1String(runnable)))
            return true;
    }
    return false;
}

// Copies the file into a temporary file beside the target, then renames it
// over the target: on any failure the temporary file goes and the target
// stays as it was.
bool copyThroughTemporary(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning() << "extract: cannot read" << source << in.errorString();
        return false;
    }
    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning() << "extract: cannot write beside" << target << out.errorString();
        return false;
    }
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    // A large file takes a while: the windows go on drawing (user input
    // waits for the end of the copy).
    QElapsedTimer sincePump;
    sincePump.start();
    for (;;) {
        if (sincePump.elapsed() >= 50) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
            sincePump.restart();
        }
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read == 0)
            break;
        if (read < 0 || out.write(buffer.constData(), read) != read) {
            qWarning() << "extract: copy to" << target << "failed" << in.errorString() << out.errorString();
            // The temporary file goes with the unfinished save.
            out.cancelWriting();
            return false;
        }
    }
    if (!KLFileHandleCat::commitSaveFile(out)) {
        qWarning() << "extract: copy to" << target << "failed" << out.errorString();
        return false;
    }
    return true;
}

} // namespace

void KLAppController::openUrlWithPath(const QString &typed)
{
    const QString address = KLStringCat::stringByTrimmingWhiteSpace(typed);
    if (address.isEmpty())
        return;
    KLDesktopServices &desktop = KLDesktopServices::current();
    const QUrl direct = webAddressFor(address);
    if (direct.isValid() && desktop.openUrl(direct))
        return;
    if (!namesScheme(address) && !address.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
        const QUrl prefixed = webAddressFor(QStringLiteral("http://") + address);
        if (prefixed.isValid() && desktop.openUrl(prefixed))
            return;
    }
    KLAlertRequest invalid;
    invalid.style = KLAlertRequest::Style::Warning;
    invalid.messageText = text("KLLOC_URL_NON_VALIDE");
    invalid.defaultButton = QStringLiteral("OK");
    KLAlertService::open(invalid);
}

void KLAppController::createEmail(const QString &typed)
{
    const QString address = KLStringCat::stringByTrimmingWhiteSpace(typed);
    if (address.isEmpty())
        return;
    if (!isSingleAddress(address)) {
        qInfo() << "e-mail: not one address, nothing opened";
        return;
    }
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    if (url.isValid())
        KLDesktopServices::openUrlOrTell(url);
}

KLTextAttributes KLAppController::attributsForDisabledMenuItemFont(const QFont &font)
{
    return KLDisabledLook::attributesForFont(font);
}

KLMenuDescription KLAppController::menuForMediaStr(const QString &mediaPath,
    const KLMediaMenuTarget &controller, const QString &nomAffichage, const QString &originalPath) const
{
    KLMediaMenuRequest request;
    request.mediaPath = mediaPath;
    request.nomAffichage = nomAffichage;
    request.originalPath = originalPath;
    request.modifiers = m_modifiers ? m_modifiers() : Qt::KeyboardModifiers();
    request.fauxModal = fauxModalEnCours();
    return KLMediaContextMenu::describe(request, controller);
}

void KLAppController::extract1mediaWithPath(const QString &path, std::function<void(bool)> done)
{
    const auto finish = [&done](bool copied) {
        if (done)
            done(copied);
    };
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        finish(false);
        return;
    }
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::SaveFile;
    request.title = text("KLLOC_NOM_FICHIER_EXTRAIT");
    request.fileName = QFileInfo(path).fileName();
    const QString chosen = KLFileChooser::chooseOne(request);
    if (chosen.isEmpty()) {
        finish(false);
        return;
    }
    finish(copyThroughTemporary(path, chosen));
}

void KLAppController::revealInFinder(const QString &path)
{
    if (!path.isEmpty())
        KLDesktopServices::revealInFileBrowserOrTell(path);
}

void KLAppController::openInApp(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return;
    if (isRunnable(file)) {
        qWarning() << "open: a program or a script is not opened" << path;
        return;
    }
    KLDesktopServices::openUrlOrTell(QUrl::fromLocalFile(file.canonicalFilePath()));
}
