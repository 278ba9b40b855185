#pragma once

#include <QString>
#include <QStringList>

// What went wrong in an engine (database files, data access, exchange,
// printing, duplicates, synchronisation). Engines return it and never show
// an alert themselves: the document or the window that called them shows
// the alert that goes with the code, with the message key.
enum class KLErrorCode {
    None = 0,
    // Family files.
    FileOpenFailed, // the file cannot be opened (message key: why)
    FileNewerVersion, // made by a newer program (argument: the file's base name)
    FileOpenElsewhere, // another document or program has it open (argument: base name)
    FileDamaged, // damage found; not saved over (argument: base name)
    FileEmptyCopy, // an empty database would have replaced a family file
    FileCopyFailed, // a copy or a signature failed; nothing was replaced
    FileReplacesOpenDatabase, // saving over the database of another open document
    FileCreateFailed, // a new family file could not be made
    // Records of a family file.
    RecordNoDocument, // the record belongs to no open document
    RecordIncomplete, // a required field is missing (a person without surname entry); nothing written
    RecordDeleted, // the record's row was deleted meanwhile; nothing written
    RecordWriteFailed, // a statement of the save failed; nothing written
    UnionExists, // the two persons already form a union (arguments: their names); nothing written
    // Reference databases shipped with the program.
    ReferenceDataUnavailable, // a reference file is missing or damaged (argument: its file name)
    ReferenceEntryUnknown, // no entry of the reference data has that identifier; nothing written
    // Searches and numberings.
    SearchNotAccepted, // a filter, column or sort type the search does not take; nothing built
    SearchInvalidFilter, // a filter with a comparison or value its type does not take (detail: which)
    SearchFailed, // a statement of the search failed (detail: the database's message)
    SosaWriteFailed, // the numbers could not be written; the former ones stay
    // Imports of GEDCOM files.
    GedcomUnreadable, // not a regular file, too large, or unreadable (argument: the file name)
    GedcomInvalid, // empty, binary or ill-formed: no HEAD first or no TRLR last (argument: the file name)
    ImportCancelled, // the user stopped the import; nothing was written
    // Exports.
    ExportReadFailed, // the family file could not be read (detail: the database's message)
    ExportWriteFailed, // the file or its media folder could not be written (argument: the file name)
    ExportCancelled, // the user stopped the export; no file or folder was written
    // Printed documents and list exports.
    PrintNoFolder, // there is no print folder (the user declined to choose one); nothing written
    PrintNotWritable, // no name of the print folder could be written (argument: the last path tried)
    PrintPackageNotWritten, // the output file could not be written or put in place (argument: its name)
    PrintCancelled, // the user stopped the run; an older file of that name stays
    // Conversions of files of the older format.
    OlderFormatUnreadable, // not a regular file, or unreadable (argument: the file name)
    OlderFormatDamaged, // a field, block or text lies outside its bounds, or an identifier comes twice
                        // (message key: which; arguments: the file name or the block's number and code)
    // Synchronisation.
    SynchroFileNotFramable, // a file of 4 GiB or more, or an empty data file, cannot be sent (argument:
                            // its path); the pass ends with cause 4
    // Merges of two individuals.
    MergeConflict, // a row is still in conflict; nothing was changed
    MergeRefused, // the pair cannot be merged (argument: the key of the informative text); nothing changed
    MergeFailed, // a step of the merge failed; everything was rolled back (detail: which)
};

struct KLError {
    KLErrorCode code = KLErrorCode::None;
    // The localisation key of the message the alert shows; empty when the
    // code says it all.
    QString messageKey;
    // For the log: what the system said.
    QString detail;
    // Arguments of the alert's texts (a file name).
    QStringList arguments;

    bool isError() const { return code != KLErrorCode::None; }
};
