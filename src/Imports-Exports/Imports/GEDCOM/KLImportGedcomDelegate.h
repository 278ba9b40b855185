#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The place locator an import may be given (Dictionnaires/KLLocaliseLieu.h).
class KLLocaliseLieu;

// One row of the place-order panel: the place field that the parts at its
// position fill (0 town, 1 place code, 2 department, 3 region, 4 country,
// 5 subdivision, 6 dropped) and those parts in the first place texts of the
// file.
struct KLElementsLieux {
    int ordre = 0;
    QString elt[6];
};

// What the GEDCOM import tells the window that runs it, and asks it. Every
// operation has a default that does nothing, so that a headless run needs
// none. The import calls them on the thread it runs on; a window's version
// passes them to the GUI thread without waiting (queued), and the import
// reads what it asks of the window (the place rows, the quote mode) before
// its worker starts.
class KLImportGedcomDelegate
{
public:
    virtual ~KLImportGedcomDelegate();

    virtual void prepareImportEnCours() { }
    // -2 a run or a preparation starts (and, again, a preparation goes on),
    // -5 the run stopped, 0 the preparation is done, any other value a
    // percentage.
    virtual void progressGedcom(double) { }
    virtual void fichierGedcomNonValide() { }
    virtual void changeNombreTotalIndividus(qint64) { }
    virtual void changeNombreTotalUnions(qint64) { }
    virtual void changeNombreTotalSources(qint64) { }
    virtual void changeFileName(const QString &) { }
    virtual void changeImportEnCours(bool) { }
    virtual void resetSharedDicosProfessions() { }
    // The rows of the place-order panel: set after the first pass, read when
    // the import starts.
    virtual void setExemplesLieux(const QList<KLElementsLieux> &rows) { m_rows = rows; }
    virtual QList<KLElementsLieux> exemplesLieux() const { return m_rows; }
    // 1 keeps double quotes in first names, 2 makes the quoted part the nickname.
    virtual int modeTraitementGuillemetPrenoms() const { return 1; }
    virtual void changeProgressionIndividu(double) { }
    virtual void changeProgressionUnion(double) { }
    virtual void changeProgressionSource(double) { }
    virtual void appShouldAbortImportGedcom() { }
    virtual void importDidFinishWithLocalizedPlaces(qint64) { }
    virtual void importDidStop() { }

private:
    QList<KLElementsLieux> m_rows;
};

// The delegate of an import without a window: quote mode 1 and the place
// order of the preparation.
class KLImportGedcomHeadlessDelegate : public KLImportGedcomDelegate
{
};
