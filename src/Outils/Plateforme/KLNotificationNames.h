#pragma once

#include <QLatin1String>

// Names of the notifications posted through KLNotificationCenter and the keys
// of their user information, spelt as the program has always spelt them.

// Family data and documents.
inline constexpr QLatin1String KLDatabaseHasChanged("KLDatabaseHasChanged");
inline constexpr QLatin1String KLDatabaseWillChange("KLDatabaseWillChange");
inline constexpr QLatin1String KLNoyauPCChanged("KLNoyauPCChanged");
inline constexpr QLatin1String KLSelectionIndiHasChanged("KLSelectionIndiHasChanged");
inline constexpr QLatin1String KLSelectionUnionHasChanged("KLSelectionUnionHasChanged");
inline constexpr QLatin1String KLSelectionEnfantHasChanged("KLSelectionEnfantHasChanged");
inline constexpr QLatin1String KLCurrentDocumentChanged("KLCurrentDocumentChanged");
inline constexpr QLatin1String KLCalculSosaWillBegin("KLCalculSosaWillBegin");
inline constexpr QLatin1String KLCalculSosaDidEnd("KLCalculSosaDidEnd");
inline constexpr QLatin1String KLPresetListeHasChanged("KLPresetListeHasChanged");
inline constexpr QLatin1String KLImportDidEnd("KLImportDidEnd");
// A place was added to a family file by completion (no user information).
inline constexpr QLatin1String KLAddedLieuInFile("KLAddedLieuInFile");
// An undo changed an event (its roles): user information "mainDocument" and "evenement".
inline constexpr QLatin1String KLEvenementDidUndo("KLEvenementDidUndo");
// The internet can be reached again (no sender, no user information): views
// drawn from it load again.
inline constexpr QLatin1String KLReachabilityLieuChangedOK("KL_REACHABILITY_LIEU_CHANGED_OK");
// A place's map can no longer be drawn (no sender, no user information).
inline constexpr QLatin1String KLReachabilityLieuChangedKO("KL_REACHABILITY_LIEU_CHANGED_KO");
// A click on the map of the place being edited: the map view as sender, user
// information "latitude" and "longitude" (texts with six decimals).
inline constexpr QLatin1String KLCoordChanged("coordChanged");

// Synchronisation and progress of long work.
inline constexpr QLatin1String KLSynchroStart("KLSynchroStart");
inline constexpr QLatin1String KLSynchroAvance("KLSynchroAvance");
inline constexpr QLatin1String KLSynchroFinished("KLSynchroFinished");
// A transport connection to a peer opened or closed (the service as sender,
// no user information).
inline constexpr QLatin1String KLListeSynchroHasChanged("KLListeSynchroHasChanged");
// A peer's description of a family file, or its refusal of the request,
// arrived (the service as sender; user information "serverKey" and the
// answer's tags, or "badVersion" and "versionDistante").
inline constexpr QLatin1String KLSynchroReceiveDescription("KLSynchroReceiveDescription");
inline constexpr QLatin1String KLProgress("KLProgress");
inline constexpr QLatin1String KLEndProgress("KLEndProgress");

// Application shell and controls.
inline constexpr QLatin1String KLTaillePoliceChanged("KLTaillePoliceChanged");
inline constexpr QLatin1String KLKinloomFolderChanged("KLKinloomFolderChanged");
inline constexpr QLatin1String KLPrefsOptionsIncoherenceChanged("KLPrefsOptionsIncoherenceChanged");
// A fake-modal level opened or ended (no sender, no user information).
inline constexpr QLatin1String KLFauxModalHasChanged("KLFauxModalHasChanged");
inline constexpr QLatin1String KLPrefsOptionsSaisieFlashChanged("KLPrefsOptionsSaisieFlashChanged");
inline constexpr QLatin1String KLPrefsOptionsSaisieGroupeChanged("KLPrefsOptionsSaisieGroupeChanged");
inline constexpr QLatin1String KLPrefsOptionsSaisieIndiChanged("KLPrefsOptionsSaisieIndiChanged");
// A user-defined field definition was saved: user information "KLDOCUMENT_URL"
// of the document whose file holds it.
inline constexpr QLatin1String KLPrefsChampsUtilChanged("KLPrefsChampsUtilChanged");
inline constexpr QLatin1String KLTextFieldDidBecomeFirstResponderNotification(
    "KLTextFieldDidBecomeFirstResponderNotification");
inline constexpr QLatin1String KLCollectionViewWillDraw("KLCollectionViewWillDraw");
// Any undo manager has undone or redone a group; the sender is the manager.
inline constexpr QLatin1String KLUndoManagerDidUndoChange("KLUndoManagerDidUndoChange");
inline constexpr QLatin1String KLUndoManagerDidRedoChange("KLUndoManagerDidRedoChange");

// Keys of the user information.
inline constexpr QLatin1String KLDOCUMENT_URL("KLDOCUMENT_URL");
inline constexpr QLatin1String KLMustSelectFirstUnion("KLMustSelectFirstUnion");
inline constexpr QLatin1String KLMustSelectNewUnion("KLMustSelectNewUnion");
