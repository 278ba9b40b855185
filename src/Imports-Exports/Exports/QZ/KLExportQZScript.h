#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QSaveFile>
#include <QString>

#include <memory>

// The one encoder of the values written into the publishing application's
// script: the script is SQL that another program runs, so every value goes
// through here, straight into the script's bytes (Mac OS Roman). Each is
// enclosed in double quotes: a text with each double quote doubled (its
// characters that Mac OS Roman lacks replaced first by plain equivalents),
// an integer as a 64-bit decimal, a real with six decimals and a dot,
// whatever the locale.
namespace KLQZSql
{
QByteArray texte(const QString &value);
QByteArray entier(qint64 value);
QByteArray reel(double value);
// The same, appended to a row.
void appendTexte(QByteArray &out, const QString &value);
void appendEntier(QByteArray &out, qint64 value);
void appendReel(QByteArray &out, double value);
} // namespace KLQZSql

// The script of the publishing application: its lines, each preceded by CR
// LF, in Mac OS Roman (characters the set lacks replaced first by plain
// equivalents). Each line is encoded as it is added and written piece by
// piece, whole lines at a time, into a save file committed at the end: until then a script already at the
// path stays as it was, and a cancelled or failed run leaves it so.
class KLExportQZScript
{
public:
    KLExportQZScript() = default;
    ~KLExportQZScript();
    KLExportQZScript(const KLExportQZScript &) = delete;
    KLExportQZScript &operator=(const KLExportQZScript &) = delete;

    // The script of the family file "Famille.kmw" is "Famille.sql".
    static QString nomScript(const QString &familyFilePath);

    // Opens the save file at the path; whether a script was already there
    // (the run is then an update) comes back in miseAJour().
    KLResult<void> createFile(const QString &path);
    bool miseAJour() const { return m_miseAJour; }
    const QString &path() const { return m_path; }

    // A line shorter than 5 characters is not appended.
    void addLine(const QString &line);
    // The options line, always the same.
    void addPreferences();
    // The 15 tables and 20 indexes.
    void creerLesTables();

    // One row: the table's prefix, the values in column order, then ");".
    class Row
    {
    public:
        Row(KLExportQZScript &script, const char *table);
        Row &texte(const QString &value);
        Row &entier(qint64 value);
        Row &reel(double value);
        void fin();

    private:
        KLExportQZScript &m_script;
        QByteArray &m_line;
        bool m_first = true;
    };
    Row row(const char *table) { return Row(*this, table); }

    // The bytes so far that are not yet written (all of them without a file).
    const QByteArray &bytes() const { return m_bytes; }
    // Encodes and writes what is left, then puts the file in place.
    KLResult<void> commit();
    // Lets the save file go: the earlier script stays.
    void cancel();

    // The text as it goes into the file, in Mac OS Roman.
    static QByteArray encode(const QString &text);

private:
    void addBytes(const QByteArray &line);
    void flush(bool all);
    QByteArray m_bytes;
    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    bool m_miseAJour = false;
    bool m_writeFailed = false;
};
