/*
 * Puts Qt's application and font database behind plain functions and keeps the beep count and the
 * locale flag as process-wide variables. Both font functions read one list, built at the first
 * call of either, so a font installed later in the run is not seen.
 */
#include "system_services.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSet>
#include <QStringList>

namespace lex {

namespace {

bool g_farEast = false;
int g_beeps = 0;

// The installed families as the font database first listed them, with their names in
// lower case for the lookups.
struct Families {
    QStringList names;
    QSet<QString> lowered;
};

const Families& InstalledFamilies() {
    // Filled at the first call and not at program start, because the font database needs the
    // application object to exist.
    static const Families families = [] {
        Families f;
        f.names = QFontDatabase::families();
        for (const QString& name : f.names)
            f.lowered.insert(name.toLower());
        return f;
    }();
    return families;
}

} // namespace

void Beep() {
    ++g_beeps;
    QApplication::beep();
}

int BeepCount() {
    return g_beeps;
}

void ProcessPendingWindowMessages() {
    QCoreApplication::processEvents();
}

std::vector<std::string> InstalledFontFamilies() {
    std::vector<std::string> names;
    for (const QString& family : InstalledFamilies().names)
        names.push_back(family.toStdString());
    return names;
}

bool FontFamilyInstalled(const QString& family) {
    return InstalledFamilies().lowered.contains(family.toLower());
}

bool FarEastLocale() {
    return g_farEast;
}

void SetFarEastLocale(bool on) {
    g_farEast = on;
}

} // namespace lex
