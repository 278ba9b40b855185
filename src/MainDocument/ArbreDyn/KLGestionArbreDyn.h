#pragma once

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/ArbreDyn/KLArbreDynLayout.h"
#include "MainDocument/KLDocumentSubsystems.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

class MyDocument;
class QMimeData;

// What the controller of the dynamic tree asks of the background view that
// holds its boxes and arrows (a widget in the windows target, a fake in
// tests).
class KLArbreDynVue
{
public:
    virtual ~KLArbreDynVue() = default;
    // The size of the background.
    virtual QSizeF taille() const = 0;
    // The width of a create-parent link's text in the link's font.
    virtual qreal largeurTexteLien(const QString &text) const = 0;
    // Shows the boxes of the loaded persons, the arrows and the links where
    // the layout puts them, hides the others, and redraws.
    virtual void appliqueLayout(const KLArbreDynLayout::Result &layout) = 0;
    // Redraws the boxes and the lines.
    virtual void redessine() = 0;
    // The background is behind another tab of a window on screen: a new
    // centre person waits until it shows.
    virtual bool estCachee() const { return false; }
    // Prints the background (landscape, fitted, margins of 44 points); the
    // completion runs when the print dialog has closed.
    virtual void imprime(std::function<void()> done) { done(); }
};

// The dynamic tree of a document's main window: the centre person and its
// ancestors of the next three to five generations, box i holding the person
// of Sosa number i + 1. It reloads at the end of every load of the centre
// person (the navigation's noyauLoaded) and when the number of generations
// changes, or, while its view is hidden behind another tab, at its next
// layout once shown; layout runs whenever the view changes size.
class KLGestionArbreDyn : public QObject, public KLGestionArbreDynInterface
{
    Q_OBJECT

public:
    static constexpr int nbCases = KLArbreDynLayout::kNbCases;
    static constexpr int nbFleches = KLArbreDynLayout::kNbFleches;
    static constexpr char kTypeArbreDynamique[] = "KLDragArbreDynamique";
    // The dragged types a box takes.
    static QStringList dragTypes();
    // What a box writes under its own drag type: the identifier and the path
    // of the document's file.
    static QByteArray dragPayload(qint64 codeID, const MyDocument &document);

    // The view may be set later (null: nothing is shown). Loads nothing.
    explicit KLGestionArbreDyn(MyDocument &document, KLArbreDynVue *vue = nullptr);
    ~KLGestionArbreDyn() override;

    void setVueFond(KLArbreDynVue *vue) { m_vue = vue; }
    KLArbreDynVue *vueFond() const { return m_vue; }
    MyDocument &mainDocument() const { return m_document; }

    // --- KLGestionArbreDynInterface ----------------------------------------------
    // Reads the number of generations, loads the boxes and lays them out;
    // while the view is hidden, only notes that this is to be done.
    void changePC() override;
    // Lays out the loaded boxes in the view's size (loading them first when
    // a load waits); nothing before the first load.
    void positionneCases() override;
    // A load waits for the view to show.
    bool isLoadPending() const { return m_loadPending; }
    void printArbreDynamique() override;
    void invalidate() override;

    // Fills the boxes of the shown generations with their persons.
    void loadCases();

    // --- What the tree shows ----------------------------------------------------
    qint64 nbGenerations() const { return m_nbGenerations; }
    // The person of a box; none outside the shown generations, an empty
    // person (identifier 0) for a missing ancestor.
    const std::optional<KLIndividu> &indi(int j) const;
    qint64 generation(int j) const;
    qint64 position1() const { return m_position1; }
    // Goes up at every load, so that what is made once per load (the centre
    // person's photo) is made again.
    quint64 loadCount() const { return m_loadCount; }
    const KLArbreDynLayout::Result &layout() const { return m_layout; }
    // Whether the create-parent link of a box is shown.
    bool isLienShown(int j) const;
    // The link lines, drawn by the background.
    QList<KLArbreDynLayout::Trait> traceTraits() const;

    // --- What the user does --------------------------------------------------------
    // A click on an arrow: its person becomes the centre person.
    void boutDeBranche(qint64 tag);
    // A click on a box shows its person's summary; a double click the
    // person-entry tab on it.
    void clicSurCase(int j);
    void doubleClicSurCase(int j);
    // The link of an empty parent box: the document creates that parent of
    // the child box's person; the next load shows the new person's summary.
    void newParent(int j);
    qint64 indexToDisplayAfterSaisie() const { return m_indexToDisplayAfterSaisie; }
    void setIndexToDisplayAfterSaisie(qint64 index) { m_indexToDisplayAfterSaisie = index; }
    // The context menu of a box remembers its person; the "place at
    // position 1" item is offered for anyone but the centre person.
    void setCurrentIndiID(qint64 codeID) { m_currentIndiID = codeID; }
    qint64 currentIndiID() const { return m_currentIndiID; }
    bool offrePlacerPosition1() const;
    void afficherEnPC();
    // Whether a box's person may be dragged out of it.
    bool canDragCase(int j) const;

    // --- Drops ---------------------------------------------------------------------------
    // Whether the dragged data may be dropped on box j.
    bool validateDrop(int j, const QMimeData *data) const;
    // Performs the drop (refused drops change nothing); true when it was done.
    bool didDrop(int j, const QMimeData *data);

private:
    struct DroppedPerson {
        qint64 codeID = 0;
        bool ownType = false;
    };
    std::optional<DroppedPerson> readDrop(int j, const QMimeData *data) const;
    KLIndiNavigation *navigation() const;

    MyDocument &m_document;
    KLArbreDynVue *m_vue = nullptr;
    std::array<std::optional<KLIndividu>, nbCases> m_cases {};
    std::array<qint64, nbCases> m_generations {};
    KLArbreDynLayout::Result m_layout;
    qint64 m_nbGenerations = 0;
    qint64 m_position1 = 0;
    quint64 m_loadCount = 0;
    bool m_loadPending = false;
    qint64 m_currentIndiID = 0;
    qint64 m_indexToDisplayAfterSaisie = 0;
    QMetaObject::Connection m_navigationConnection;
};
