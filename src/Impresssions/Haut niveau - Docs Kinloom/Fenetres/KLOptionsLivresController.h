#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsFichesController.h"

#include <functional>
#include <memory>
#include <vector>

class KLDocLivreRedige;
class KLModeleLivre;
class KLProgressMonitor;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;

struct KLOptionsLivresOptions {
    KLOptionsFichesDelais delais;
    // The desktop entry ids of the word processors that mishandle
    // footnotes: a run warns before writing for them.
    QStringList applisNotesDeFin { QStringLiteral("com.apple.iWork.Pages") };
    // Makes the book of a kind (4 or 5) in docx; the family book by default.
    std::function<std::unique_ptr<KLDocLivreRedige>(qint32 type)> createurLivre {};
};

// The family book options dialog ("OptionsLivres"): the card dialog's table
// of kinds, models, blocks and page for an ascendance or a descendance book
// of the centre person, with its cover picture (chosen, dropped or
// removed) and the position of its notes. A run first warns about
// footnotes in a word processor that mishandles them and refuses a main
// person the book's confidentiality options leave out. Both ends go through
// MyDocument::retourCreationLivre().
class KLOptionsLivresController : public KLOptionsFichesController
{
    Q_OBJECT
public:
    using Options = KLOptionsLivresOptions;

    KLOptionsLivresController(MyDocument *document, qint64 idIndi, qint64 idUnion, Options options = {});
    ~KLOptionsLivresController() override;

    KLModeleLivre &modeleLivre() const;
    QLabel *viewMedia() const { return m_viewMedia; }
    QComboBox *cmbPosNotes() const { return m_cmbPosNotes; }
    QCheckBox *chkExtinction() const { return m_chkExtinction; }

    void updateTitreFiche() override { }
    void exportDoc(QAbstractButton *sender) override;
    // While a book is written, Cancel asks it to stop; the dialog closes
    // once the run has returned.
    void cancel() override;
    bool isRunning() const { return m_running; }
    void setCreateurLivre(std::function<std::unique_ptr<KLDocLivreRedige>(qint32 type)> createur)
    {
        m_options.createurLivre = std::move(createur);
    }
    // The text above the progress of a run.
    void setProgressTxt(const QString &text);
    // The monitor the book reports to.
    KLProgressMonitor &progressMonitor() const;
    void newMedia();
    void removeMedia();
    // The cover a drop would give (a file from outside the program whose
    // extension is a picture's), and the drop itself.
    static bool validateDrop(const QMimeData *data, bool fromInside);
    void didDrop(const QMimeData *data);

signals:
    // A run has ended, before the dialog closes: the written file, empty
    // when none was written (a cancel, a failure).
    void livreEcrit(const QUrl &file);

public:
    class Maker : public KLOptionsLivresWindowMaker
    {
    public:
        void setOptions(Options options) { m_options = std::move(options); }
        std::unique_ptr<KLOptionsLivresWindow> make(
            MyDocument &document, qint64 indiID, qint64 unionID) override;

    private:
        Options m_options;
    };

protected:
    void layoutOptionsForType(qint32 type) override;
    void premierUsage() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateImage();
    void continuerRun();
    void ecrireLivre();
    bool appliNotesDeFin() const;
    void buildBookFields(QVBoxLayout *cover, QFormLayout *form, QWidget *box);
    QWidget *buildPersonsTab();
    QCheckBox *bindCheck(QWidget *parent, const char *name, const char *key,
        bool (KLModeleLivre::*get)() const, void (KLModeleLivre::*set)(bool));
    QLineEdit *bindText(QWidget *parent, const char *name, const QString &(KLModeleLivre::*get)() const,
        void (KLModeleLivre::*set)(const QString &));
    QSpinBox *bindInteger(QWidget *parent, const char *name, int minimum, int maximum,
        qint64 (KLModeleLivre::*get)() const, void (KLModeleLivre::*set)(qint64));
    QDoubleSpinBox *bindLength(QWidget *parent, const char *name, double (KLModeleLivre::*get)() const,
        void (KLModeleLivre::*set)(double));
    class Progression;

    Options m_options;
    QLabel *m_viewMedia = nullptr;
    QComboBox *m_cmbPosNotes = nullptr;
    QCheckBox *m_chkExtinction = nullptr;
    QLabel *m_lblColSpace = nullptr;
    // Sets the book fields' controls from the working model.
    std::vector<std::function<void()>> m_rafraichirLivre;
    std::unique_ptr<Progression> m_progression;
    bool m_running = false;
    bool m_fermerApresRun = false;
};
