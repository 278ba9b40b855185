#pragma once

// The bodies of the fuzzing targets: each hands the bytes to the reader of
// one kind of outside input, the way the program hands it a file it opens or
// imports, and returns 0. A body never judges what the reader makes of the
// bytes; the sanitizers and the replay judge only that nothing breaks.
//
// Each body is compiled into its libFuzzer program (fuzz_<name>) and into the
// replay test, which runs it on the seeds and on the inputs that once failed.

#include <cstddef>
#include <cstdint>

int klFuzzPlist(const uint8_t *data, size_t size);
int klFuzzArbre(const uint8_t *data, size_t size);
int klFuzzTheme(const uint8_t *data, size_t size);
int klFuzzModele(const uint8_t *data, size_t size);
int klFuzzFiche(const uint8_t *data, size_t size);
int klFuzzPreset(const uint8_t *data, size_t size);
int klFuzzSvg(const uint8_t *data, size_t size);
int klFuzzRtf(const uint8_t *data, size_t size);
int klFuzzImage(const uint8_t *data, size_t size);
int klFuzzMediameta(const uint8_t *data, size_t size);
int klFuzzDate(const uint8_t *data, size_t size);
int klFuzzGedcom(const uint8_t *data, size_t size);
int klFuzzSynchro(const uint8_t *data, size_t size);
int klFuzzFamille(const uint8_t *data, size_t size);
int klFuzzXvers(const uint8_t *data, size_t size);
int klFuzzPasse(const uint8_t *data, size_t size);
int klFuzzDisque(const uint8_t *data, size_t size);

using KLFuzzBody = int (*)(const uint8_t *data, size_t size);

struct KLFuzzTarget {
    const char *name; // the folder of its inputs under fuzz/corpus and fuzz/regression
    KLFuzzBody body;
};

// Every target, in the order of scripts/fuzz.
inline constexpr KLFuzzTarget kKLFuzzTargets[] = {
    { "plist", klFuzzPlist },
    { "arbre", klFuzzArbre },
    { "theme", klFuzzTheme },
    { "modele", klFuzzModele },
    { "fiche", klFuzzFiche },
    { "preset", klFuzzPreset },
    { "svg", klFuzzSvg },
    { "rtf", klFuzzRtf },
    { "image", klFuzzImage },
    { "mediameta", klFuzzMediameta },
    { "date", klFuzzDate },
    { "gedcom", klFuzzGedcom },
    { "synchro", klFuzzSynchro },
    { "famille", klFuzzFamille },
    { "xvers", klFuzzXvers },
    { "passe", klFuzzPasse },
    { "disque", klFuzzDisque },
};
