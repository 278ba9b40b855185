#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KLDatabase;

// Owner of the application database "internalDb.sqlite": palette layouts,
// entry options, tree options, the capitalisation exception lists and the
// version of the program that last ran.
//
// The database is a copy of the template compiled into the program
// (":/data/internalDb.sqlite"), made in the application folder when no file
// is there; the program creates no table in it. A damaged database is put
// aside and replaced by a fresh copy of the template, and the user is told.
//
// The process has one instance, made at start-up; the connection is shared
// with the start-up warm-up thread. Every operation here holds the
// connection's lock for its whole duration, and each rewrite of a table runs
// as one transaction, so a reader on another thread finds either the former
// or the new content.
class KLAppSupport
{
public:
    // The database at its place in the application folder.
    KLAppSupport();
    // The database at another path (tests).
    explicit KLAppSupport(const QString &databasePath);
    virtual ~KLAppSupport();
    KLAppSupport(const KLAppSupport &) = delete;
    KLAppSupport &operator=(const KLAppSupport &) = delete;

    // The connection; null until the first connection and during a reset.
    std::shared_ptr<KLDatabase> connexionAppBase() const;
    void setConnexionAppBase(std::shared_ptr<KLDatabase> connexion);

    QString databasePath() const;
    // ":/data/internalDb.sqlite", or empty when the program has no template.
    static QString templatePath();

    // --- Connection and versions -----------------------------------------------------
    // Copies the template when nothing exists at the database's place, opens
    // the connection (replacing any earlier one) and checks the database; a
    // damaged one is put aside, replaced by the template and the user is
    // alerted. When the template had to be copied and the flag is true, the
    // running version is recorded. True when a sound database is open.
    bool connectDbPreferencesApplication(bool saveVersionIfCopied);

    // Compares dotted version texts component by component as integers (a
    // missing component counts 0; a component counts its leading digits):
    // 1 when the first is the later one, -1 when it is the earlier one, else 0.
    static int compareNumVersion1(const QString &numVersion1, const QString &numVersion2);

    // Records a version in the preferences row; false when it was not stored.
    bool saveVersion(const QString &version);
    // The recorded version; empty when none can be read.
    QString lastSavedVersion() const;
    // The version of the running program.
    virtual QString currentVersionApplication() const;
    // The build's revision number.
    static QString numeroRevision();

    // First start-up check: resets the application's preferences once when a
    // 1.0 release starts after a release below 1.0.
    void preCheckVersion();
    // Second start-up check: runs the upgrade steps of the database when the
    // running version is later than the recorded one, then records it.
    void postCheckVersion();

    // Removes every stored user setting and replaces the application database
    // by a fresh copy of the template recording the running version. When no
    // database file can be removed, the database and the connection stay as
    // they are (the settings are removed all the same).
    void supprimePreferencesApplication();
    // Nothing to remove: kept for the start-up key combination that asks for it.
    void supprimeBookmarks();

    // Runs the work as one transaction under the connection's lock: committed
    // when the work gives true, rolled back otherwise. Transactions nest (an
    // inner one is a savepoint). False without an open connection or when
    // anything failed.
    bool performTransaction(const std::function<bool(KLDatabase &)> &work) const;

    // --- Capitalisation exception lists ----------------------------------------------
    // The stored list of the kind, in the order it was stored. An empty table
    // is first filled from the built-in list of its kind; without a database
    // the built-in list itself.
    QStringList loadExceptionsNoms() const;
    QStringList loadExceptionsPrenoms() const;
    QStringList loadExceptionsLieux() const;

    // Replaces the stored list of the kind, in one transaction: repeats
    // dropped (exact comparison, before trimming), entries trimmed, empty
    // ones skipped. On failure the former list stays whole and false is given.
    bool saveExceptionsNoms(const QStringList &exceptions) const;
    bool saveExceptionsPrenoms(const QStringList &exceptions) const;
    bool saveExceptionsLieux(const QStringList &exceptions) const;

    // The stored spelling of a word given in upper case (the letters A to Z
    // match whatever their case, "%" and "_" only themselves), or a null text.
    QString strExceptionNomForExceptionUC(const QString &exceptionUC) const;
    QString strExceptionPrenomForExceptionUC(const QString &exceptionUC) const;
    QString strExceptionLieuForExceptionUC(const QString &exceptionUC) const;

    // True when the word is in the first-name list, case ignored, diacritics kept.
    bool isExceptionPrenoms(const QString &word) const;

    // The built-in lists: 38 surname particles, 125 first-name words, 168 place words.
    static const QStringList &exceptionsNomsIntegrees();
    static const QStringList &exceptionsPrenomsIntegrees();
    static const QStringList &exceptionsLieuxIntegrees();

private:
    enum class Exceptions { Noms, Prenoms, Lieux };

    bool openConnexion(bool copiedFromTemplate, bool saveVersionIfCopied);
    bool copyTemplate() const;
    QString putDamagedDatabaseAside() const;
    bool closeConnexion();

    QStringList loadExceptions(Exceptions kind) const;
    bool saveExceptions(Exceptions kind, const QStringList &exceptions) const;
    QString strExceptionForExceptionUC(Exceptions kind, const QString &exceptionUC) const;

    // Forgets the spellings found so far; the connection's lock is held by
    // whoever may have changed the lists.
    void forgetExceptionSpellings() const;

    QString m_databasePath;
    mutable QMutex m_connexionMutex;
    std::shared_ptr<KLDatabase> m_connexion;
    // The spellings found by strExceptionForExceptionUC, by kind and word
    // (null when the list has none), until the lists or the connection
    // change: a name is formatted word by word at every display.
    mutable QMutex m_spellingsMutex;
    mutable QHash<QString, QString> m_spellings[3];
};
