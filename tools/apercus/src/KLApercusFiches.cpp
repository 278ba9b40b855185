/*
 * Produces the preview pictures by printing real cards: a throwaway family file is created,
 * Famille fills it once, and each model is then applied to that same family. For each card the
 * data goes from DOCX (the card document) to PDF (soffice) to PNG (pdftoppm), and the final
 * picture is saved in the data folder. The print folder and the sample family must be in place
 * before the loop starts. Failures travel as KLError values with a short text and a path, and the
 * first one ends the run.
 */
#include "KLApercusFiches.h"

#include "KLModelesFichesIntegres.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/CV5Date.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLOptionsFichesChoix.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace
{

// The second argument is the context of the failure and need not be a file: a missing program is
// reported with "PATH".
KLError echec(const QString &what, const QString &path)
{
    return KLError { KLErrorCode::ExportWriteFailed, {}, what, { path } };
}

// The sample family every preview shows: a couple with its parents, two
// children and the main events of their lives.
struct Famille {
    // Borrowed, not owned: the document must outlive this object. The three ids stay 0 until
    // remplir() sets them, and 0 also stands for a failed save.
    MyDocument *document = nullptr;
    qint64 nom = 0;
    qint64 mari = 0;
    qint64 couple = 0;

    // Returns the id of the saved person, or 0 when the save fails. Because nom is read here, the
    // surname must already be saved. A pere of 0 leaves the person without a father.
    qint64 personne(const QString &prenoms, qint64 sexe, qint64 pere = 0, const QString &profession = {})
    {
        KLIndividu p(document);
        p.setCodeNom(nom);
        p.setPrenoms(prenoms);
        p.setSexe(sexe);
        p.setCodePere(pere);
        p.setProfession(profession);
        return p.saveIndividu().ok() ? p.codeID() : 0;
    }
    // The owner can be a person or a union, since marriages are recorded on the union's id. Dates
    // are GEDCOM text, with English month abbreviations and qualifiers such as ABT, whatever the
    // program's language.
    bool evenement(qint64 owner, qint64 type, const QString &date)
    {
        KLEvenement e(document);
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setDateGed(date);
        return e.saveEvenement().ok();
    }
    qint64 union_(qint64 epoux, qint64 epouse)
    {
        KLUnion u(document);
        u.setEpouxID(epoux);
        u.setEpouseID(epouse);
        return u.saveUnionWithoutUndo().ok() ? u.codeID() : 0;
    }

    // Saves in dependency order: the surname, then people, then the unions that need their ids,
    // then the links back from children to unions, and last the events. A false return can leave
    // part of the family written, so the caller has to give up the document.
    bool remplir()
    {
        KLNom n(document);
        n.setNom(QStringLiteral("Martin"));
        if (!n.saveNom().ok())
            return false;
        nom = n.codeID();
        const qint64 pere = personne(QStringLiteral("Louis"), 'm', 0, QStringLiteral("Farmer"));
        const qint64 mere = personne(QStringLiteral("Jeanne"), 'f');
        const qint64 parents = union_(pere, mere);
        mari = personne(QStringLiteral("Jean Pierre"), 'm', pere, QStringLiteral("Carpenter"));
        const qint64 femme = personne(QStringLiteral("Marie"), 'f', 0, QStringLiteral("Seamstress"));
        couple = union_(mari, femme);
        const qint64 fils = personne(QStringLiteral("Paul"), 'm', mari);
        const qint64 fille = personne(QStringLiteral("Louise"), 'f', mari);
        // The saves above are not checked one by one; a single test is enough because each failed
        // save gives 0.
        if (!pere || !mere || !parents || !mari || !femme || !couple || !fils || !fille)
            return false;
        // personne() sets only the father. The link to the parents' union needs a second save, so
        // each child is loaded again by its id.
        for (qint64 enfant : { fils, fille }) {
            KLIndividu p(enfant, document);
            p.setCodeUnionParents(couple);
            if (!p.saveIndividu().ok())
                return false;
        }
        // The husband gets the same link to his own parents' union, which puts a generation above
        // the couple on the cards.
        KLIndividu p(mari, document);
        p.setCodeUnionParents(parents);
        if (!p.saveIndividu().ok())
            return false;
        // The && chain stops at the first event that fails to save.
        return evenement(pere, KLEvenement::kNaissance, QStringLiteral("3 MAR 1822"))
            && evenement(pere, KLEvenement::kDeces, QStringLiteral("12 NOV 1890"))
            && evenement(mere, KLEvenement::kNaissance, QStringLiteral("ABT 1825"))
            && evenement(parents, KLEvenement::kMariageCivil, QStringLiteral("8 JUN 1847"))
            && evenement(mari, KLEvenement::kNaissance, QStringLiteral("14 MAY 1850"))
            && evenement(mari, KLEvenement::kBapteme, QStringLiteral("15 MAY 1850"))
            && evenement(mari, KLEvenement::kDeces, QStringLiteral("2 FEB 1921"))
            && evenement(femme, KLEvenement::kNaissance, QStringLiteral("21 SEP 1853"))
            && evenement(couple, KLEvenement::kMariageCivil, QStringLiteral("4 OCT 1875"))
            && evenement(couple, KLEvenement::kMariageReligieux, QStringLiteral("5 OCT 1875"))
            && evenement(fils, KLEvenement::kNaissance, QStringLiteral("30 JUL 1876"))
            && evenement(fille, KLEvenement::kNaissance, QStringLiteral("9 JAN 1879"));
    }
};

// Runs a program with its arguments, no shell; false unless it ends with 0
// within the time.
bool lancer(const QString &program, const QStringList &arguments, int millisecondes)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not start. After a timeout the
    // process is killed and waited for again, so that it has ended before the QProcess object is
    // destroyed.
    if (!process.waitForFinished(millisecondes)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// An open or encoding failure returns before the commit, and QSaveFile then leaves a picture
// already at this path untouched.
KLResult<void> ecrireImage(const QString &path, const QImage &image)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "png")
        || !KLFileHandleCat::commitSaveFile(file))
        return echec(QStringLiteral("preview not written"), path);
    return {};
}

} // namespace

KLResult<void> ecrireApercusFiches(const QString &dossierData)
{
    // Both programs are looked up first, so a machine lacking one fails before anything is
    // created.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (soffice.isEmpty() || pdftoppm.isEmpty())
        return echec(QStringLiteral("soffice and pdftoppm are needed"), QStringLiteral("PATH"));
    // Holds the family file, the cards, the PDFs and the LibreOffice profile; its destructor
    // removes them on every return path.
    QTemporaryDir travail;
    if (!travail.isValid())
        return echec(QStringLiteral("no work folder"), QDir::tempPath());
    const QString impressions = travail.filePath(QStringLiteral("Impressions"));
    const QString signets = KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile();
    if (!QDir().mkpath(impressions) || !QDir().mkpath(signets))
        return echec(QStringLiteral("folder not made"), impressions);
    {
        // The inner scope closes the file, so the folder's path is flushed to disk before any card
        // is made.
        QFile signet(signets + QStringLiteral("/bookmarkDirDocPrint"));
        if (!signet.open(QIODevice::WriteOnly) || signet.write(impressions.toUtf8()) < 0)
            return echec(QStringLiteral("print folder not set"), signet.fileName());
    }
    CV5Date::ChargeTextesLocalises();
    MyDocument document;
    if (!document.createFamilyFile(QUrl::fromLocalFile(travail.filePath(QStringLiteral("Apercu.kmw")))))
        return echec(QStringLiteral("sample family file not made"), travail.path());
    Famille famille { &document };
    if (!famille.remplir())
        return echec(QStringLiteral("sample family not written"), travail.path());

    KLResult<void> result;
    for (const KLModeleFicheIntegre &integre : modelesFichesIntegres()) {
        // A kind without a card document gives null and is passed over; that is not an error.
        std::unique_ptr<KLDocFicheIndiCouple> fiche
            = KLOptionsFichesChoix::creerFiche(integre.typeFiche, KLDocument::kFormatDocx);
        if (!fiche)
            continue;
        // Category 1 is a couple card and needs the union's id; the others get 0. Type 8, for
        // example, receives famille.couple, type 3 receives 0, and both receive the husband.
        const qint64 unionID = integre.modele->catFiche() == 1 ? famille.couple : 0;
        KLOptionsFichesChoix::preparerFiche(*fiche, integre.modele, &document, famille.mari, unionID);
        // The kind is part of the name because several kinds share a model name: kinds 0 and 2
        // both have a classic model, but give "apercu-0-…" and "apercu-2-…".
        fiche->setMDocName(QStringLiteral("apercu-%1-%2").arg(integre.typeFiche).arg(integre.nom));
        if (const KLResult<void> written = fiche->makeDoc(); !written)
            return written;
        // The path is read before free() releases the card; only this copy is used afterwards.
        const QString docx = fiche->mFileURL().toLocalFile();
        fiche->free();
        const QString pdfs = travail.filePath(QStringLiteral("pdf"));
        // A private profile lets the conversion run while the user has LibreOffice open, and keeps
        // their settings out of the result. If soffice ends with 0 without leaving a PDF, the
        // pdftoppm step below fails instead.
        if (!lancer(soffice,
                { QStringLiteral("--headless"),
                    QStringLiteral("-env:UserInstallation=")
                        + QUrl::fromLocalFile(travail.filePath(QStringLiteral("lo"))).toString(),
                    QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), pdfs,
                    docx },
                240000))
            return echec(QStringLiteral("not converted by LibreOffice"), docx);
        // LibreOffice keeps the base name and swaps the last extension, so the PDF's path can be
        // worked out from the card's.
        const QString pdf
            = pdfs + QLatin1Char('/') + QFileInfo(docx).completeBaseName() + QStringLiteral(".pdf");
        const QString page = travail.filePath(QStringLiteral("page"));
        // With -singlefile the output is exactly "page.png", with no page number added, and each
        // card overwrites the last one's. Both sides are forced: A4 (595 by 842 points) at 170
        // pixels wide would be about 240.6 high, so fixing 240 hardly distorts it.
        if (!lancer(pdftoppm,
                { QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                    QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-scale-to-x"),
                    QStringLiteral("170"), QStringLiteral("-scale-to-y"), QStringLiteral("240"), pdf, page },
                60000))
            return echec(QStringLiteral("page not drawn by pdftoppm"), pdf);
        QImage image(page + QStringLiteral(".png"));
        if (image.isNull())
            return echec(QStringLiteral("page picture not read"), page);
        // RGB32 has no alpha channel, so the saved PNG is opaque.
        image = image.convertToFormat(QImage::Format_RGB32);
        // The kind's folder must already exist, as ecrireImage() does not create it; writing the
        // models with ecrireModelesFichesIntegres() does.
        result = ecrireImage(dossierData + QLatin1Char('/')
                + KLVTL_URL::pathSubDirResourcesImpressionsFiches(integre.typeFiche) + QLatin1Char('/')
                + integre.nom + QStringLiteral(".png"),
            image);
        if (!result)
            break;
    }
    document.close();
    return result;
}
