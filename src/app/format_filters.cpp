/*
 * Builds the open and save dialogs' filter strings from the converter's format table, and decides
 * which input names the window converts. The table's texts are read as Latin-1 and set in the
 * translated "%1 Playlist (%2)". M3U gets one wide pattern, "*.m3u*", that also covers M3U8, and
 * its pair comes first. Every other format read lists each of its extensions.
 */
#include "app/format_filters.h"

#include <QCoreApplication>

#include "convert/entries/playlist_names.h"

namespace tamvero {

namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// For example, a title T with the patterns "*.a *.b" gives "T Playlist (*.a *.b)" in English.
QString Pair(std::string_view title, const QString& patterns) {
    return QCoreApplication::translate("FormatFilters", "%1 Playlist (%2)")
        .arg(Latin1(title), patterns);
}

QString Pattern(std::string_view extension) { return QStringLiteral("*.") + Latin1(extension); }

// The patterns of a format read: every extension its files are named with.
QString Patterns(const FormatFacts& facts) {
    QStringList patterns{Pattern(facts.Extension)};
    for (const std::string_view other : facts.OtherExtensions) patterns << Pattern(other);
    return patterns.join(QLatin1Char(' '));
}

// M3U's pattern, which takes every name that holds ".m3u", M3U8's too.
const QString kM3uPattern = QStringLiteral("*.m3u*");

}  // namespace

std::optional<PlaylistFormat> InputFormat(std::string_view path) {
    const std::optional<PlaylistFormat> format = FormatOfPath(path);
    // A name that FormatOfPath takes as M3U or M3U8 is converted only when NamesPlaylist also
    // accepts the path; otherwise no format is returned.
    if (format && IsM3u(*format) && !NamesPlaylist(path)) return std::nullopt;
    return format;
}

QString OtherExtensions() {
    QStringList extensions;
    for (const std::string_view extension : ExtensionsBesidesM3u())
        extensions << QLatin1Char('.') + Latin1(extension);
    return extensions.join(QStringLiteral(", "));
}

QStringList OpenFilters() {
    QStringList filters{Pair(FormatTitle(PlaylistFormat::M3u), kM3uPattern)};
    QStringList all{kM3uPattern};
    // M3U formats are skipped here, since the first pair and kM3uPattern at the head of `all`
    // already cover them; each other format adds its pair and also its patterns to "All
    // playlists".
    for (const FormatFacts& facts : AllFormats()) {
        if (IsM3u(facts.Format)) continue;
        filters << Pair(facts.Title, Patterns(facts));
        all << Patterns(facts);
    }
    filters << QCoreApplication::translate("FormatFilters", "All playlists (%1)")
                   .arg(all.join(QLatin1Char(' ')))
            << QCoreApplication::translate("FormatFilters", "All files (*)");
    return filters;
}

std::vector<SavePair> SavePairs() {
    std::vector<SavePair> pairs;
    // Only formats whose Written() is true become save choices. Each has the single pattern of its
    // main extension, which is also the suffix added to a name typed without one.
    for (const FormatFacts& facts : AllFormats())
        if (facts.Written())
            pairs.push_back({.Filter = Pair(facts.Title, Pattern(facts.Extension)),
                             .Format = facts.Format,
                             .Suffix = Latin1(facts.Extension)});
    return pairs;
}

}  // namespace tamvero
