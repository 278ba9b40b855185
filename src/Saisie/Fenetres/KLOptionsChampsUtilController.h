#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "MainDocument/KLOptionsChampsUtilWindowContract.h"

#include <QList>

#include <functional>

class KLCollectionView;
class KLNextKeyViews;
class KLTextField;
class MyDocument;
class QCheckBox;
class QComboBox;
class QPushButton;

// The sheet of a family file's user-defined field definitions: one line per
// definition of the file, in order of field number, each with its in-use
// box, its label (25 characters at most) and its GEDCOM tag. Every change
// is stored at once and announced (KLPrefsChampUtilisateur); a definition
// whose label is blank is not stored. Tab goes from label to label, the
// last back to the first, and the sheet opens with the first label selected.
class KLOptionsChampsUtilController : public KLWindowController
{
    Q_OBJECT
public:
    // Makes the sheet of the navigation's command, over the document's main
    // window (installed once for the process).
    class Maker : public KLOptionsChampsUtilWindowMaker
    {
    public:
        std::unique_ptr<KLOptionsChampsUtilWindow> make(
            MyDocument &document, std::function<void()> ended) override;
    };

    // The longest label the sheet lets the user type.
    static constexpr int kMaxIntitule = 25;
    // The delay between loading the definitions and setting their labels up.
    static constexpr int kConfigDelayMs = 500;

    // The sheet of the document's definitions, built and loaded, not shown.
    explicit KLOptionsChampsUtilController(MyDocument *document, QObject *parent = nullptr);
    ~KLOptionsChampsUtilController() override;

    // Opens the document's sheet over its window; the sheet is deleted once
    // closed, after `done` has run. While an entry is up elsewhere, the
    // entry-in-progress alert shows and nothing opens (null).
    static KLOptionsChampsUtilController *open(
        MyDocument *document, QWidget *ownerWindow, std::function<void()> done = {});
    // Shows the sheet at the top of the owner's window and opens its
    // fake-modal level; `done` runs when the sheet has closed.
    void beginSheetOnWindow(QWidget *ownerWindow, std::function<void()> done = {});
    // The close button: the label being typed is stored first, then the
    // sheet ends and its window closes.
    void closeSheetOptions();

    MyDocument *mainDocument() const { return m_document; }
    const QList<KLPrefsChampUtilisateur> &champsUtilisateurs() const { return m_champs; }
    void setChampsUtilisateurs(const QList<KLPrefsChampUtilisateur> &champs);
    KLCollectionView *collChampsUtil() const { return m_collection; }
    QPushButton *closeButton() const { return m_closeButton; }

    // The controls of the line at a position; null outside the lines.
    QCheckBox *checkInUseAtIndex(int position) const;
    KLTextField *champIntituleAtIndex(int position) const;
    QComboBox *popTagAtIndex(int position) const;
    // The label field of an item view: its child with the tag 2.
    static KLTextField *champIntituleForView(QWidget *itemView);
    // The label field that Tab leads to from a label field.
    QWidget *nextKeyView(QWidget *field) const;

    // Loads every definition of the document and sets the labels up
    // kConfigDelayMs later (at once with a delay of 0).
    void loadChampsUtilisateurs(int configDelayMs = kConfigDelayMs);
    // Chains the label fields for Tab, limits their length and selects the
    // first label.
    void configChampUtilisateur();

protected:
    void invalidate() override;

private:
    void buildOptionsChampsUtil();
    QWidget *makeItemView(int position);
    // Stores the label being typed at a position, the default label taking
    // the place of a blank one while the field is in use.
    void intituleDidEnd(int position);

    MyDocument *m_document;
    QList<KLPrefsChampUtilisateur> m_champs;
    KLCollectionView *m_collection = nullptr;
    QPushButton *m_closeButton = nullptr;
    KLNextKeyViews *m_keyViews = nullptr;
    std::function<void()> m_done;
};
