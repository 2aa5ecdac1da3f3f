// A correction under way when the program was ended from outside: what it
// needs to go on after the card is put back at the next start (the file it
// replaces, the reason, the card as stored, the rounding and clock format
// its rows are reckoned with). It is kept beside the recovered card, in a
// file of our own:
//
//   Hourleaf kept correction 1\n
//   path <the card file's bytes, percent-encoded>\n
//   reason <UTF-8, percent-encoded>\n
//   rounding minute|row-quarter|total-quarter\n
//   clock 12|24|decimal\n
//   \n
//   <the stored card, as its .hlc file holds it>
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "card_file.h"
#include "engine/hour_math.h"

namespace hl::docs {

struct KeptCorrection {
    std::string path;  // the card file's own bytes, as the form keeps it
    std::string reason;
    CardCells stored;
    Rounding rounding = Rounding::Minute;
    ClockFormat clock = ClockFormat::TwentyFour;
    bool operator==(const KeptCorrection&) const = default;
};

// Far beyond a card and a long path and reason; a larger file is refused unread.
inline constexpr qint64 MaxKeptCorrectionBytes = 256 * 1024;

// Empty when the stored card cannot be encoded.
QByteArray encodeKeptCorrection(const KeptCorrection& correction);

struct KeptCorrectionRead {
    std::optional<KeptCorrection> correction;
    QString reason;  // why it was refused
};
// Every line checked, the card with the card file's own decoder.
KeptCorrectionRead decodeKeptCorrection(const QByteArray& bytes);

}  // namespace hl::docs
