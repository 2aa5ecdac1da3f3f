// What the presentation model needs from the outside world. The Qt window
// supplies real implementations; tests supply recording fakes.
#pragma once

#include <QDate>
#include <QDateTime>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "documents/card_file.h"
#include "documents/kept_correction.h"

namespace hl::prefs {
enum class Cue;
}
namespace hl::docs {
struct ReportPage;
}

namespace hl::form {

inline constexpr const char* kAppTitle = "Hourleaf Calculator";

// A 24-bit colour (red + 256 x green + 65536 x blue), or one of the roles below.
using Colour = std::int64_t;
inline constexpr Colour kDesigned = -1;        // the control's own designed colour
inline constexpr Colour kSysButtonFace = -2;   // desktop scheme roles, never stored
inline constexpr Colour kSysButtonText = -3;
inline constexpr Colour kSys3DHighlight = -4;
inline constexpr Colour kSysHighlight = -5;
inline constexpr Colour kSysHighlightText = -6;
inline constexpr Colour kSys3DDarkShadow = -7;
constexpr Colour rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

enum class Icon { None, Exclamation, Information };

// Where a save dialog starts: the folder last used for that kind of file
// ("" for the desktop's default) and a file name made from the card.
struct SuggestedFile {
    std::string folder;
    std::string name;
    bool operator==(const SuggestedFile&) const = default;
};

// The answer to a question that may also be called off.
enum class Answer { Yes, No, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Modal box with an OK button. Lines of the text are joined by cr (LF CR).
    virtual void message(const std::string& text, Icon icon,
                         const std::string& title = kAppTitle) = 0;
    // Modal Yes/No box without icon; true for Yes.
    virtual bool question(const std::string& text, const std::string& title = kAppTitle) = 0;
    // The same box where No throws work away: Escape and the close button
    // answer Cancel, which leaves everything as it was.
    virtual Answer questionOrCancel(const std::string& text,
                                    const std::string& title = kAppTitle) = 0;
    // Modal box with one button per caption, the first the default; the index
    // of the button taken. Escape and the close button take escapeIndex.
    virtual int chooseButton(const std::string& text, const std::string& title,
                             const std::vector<std::string>& buttons, int escapeIndex) = 0;
    // Modal input box; nullopt when cancelled. masked hides what is typed.
    // forbidden lists characters the box refuses to take.
    virtual std::optional<std::string> inputBox(const std::string& prompt,
                                                 const std::string& title, bool masked = false,
                                                 const std::string& forbidden = {}) = 0;
    // File dialogs for "Hourleaf files (*.hlc)", default suffix hlc. Save asks
    // before overwriting and starts at the suggested folder and name; open
    // needs an existing file. nullopt when cancelled.
    virtual std::optional<std::string> saveFile(const SuggestedFile& suggested) = 0;
    virtual std::optional<std::string> openFile() = 0;
    // Several cards at once (multiple selection); empty when cancelled.
    virtual std::vector<std::string> openFiles() = 0;
    // An existing folder; nullopt when cancelled.
    virtual std::optional<std::string> chooseFolder() = 0;
    // A save dialog for another kind of file (PDF and CSV exports).
    virtual std::optional<std::string> saveOtherFile(const std::string& filter,
                                                     const std::string& suffix,
                                                     const SuggestedFile& suggested) = 0;
    // Colour picker starting at the given colour; nullopt when cancelled.
    virtual std::optional<Colour> pickColour(Colour initial) = 0;
    // The employees list's own window, modal; it keeps the list itself. True
    // when its OK kept the list.
    virtual bool editEmployees() = 0;
};

class Sounds {
public:
    virtual ~Sounds() = default;
    // Starts the cue in the background; a new cue stops one still playing.
    virtual void play(prefs::Cue cue) = 0;
    // Plays the cue to its end, bounded by its length plus half a second.
    virtual void playAndWait(prefs::Cue cue) = 0;
    virtual bool hasOutputDevice() = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual bool openUrl(const std::string& url) = 0;
    // Starts the desktop's calculator without waiting; false when none starts.
    virtual bool startCalculator() = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showContents(const std::string& helpFile) = 0;
    virtual void quit() = 0;
};

// The report on paper or in a PDF file. The layout is ready; the printer only
// draws its lines.
class Printer {
public:
    virtual ~Printer() = default;
    // Whether the desktop has a default printer to print to.
    virtual bool hasDefaultPrinter() = 0;
    // Line advance of the report font at this size on the printer, in twips.
    virtual int lineHeightTwips(int pointSize) = 0;
    // Prints the pages on the default printer without a dialog, or writes them
    // to a PDF file; "" when done, else why not.
    virtual std::string print(const std::vector<docs::ReportPage>& pages) = 0;
    virtual std::string exportPdf(const std::vector<docs::ReportPage>& pages,
                                  const std::string& path) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // The local time with its offset from UTC, for the corrections trail.
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

// A card kept for the next start, with the correction it was part of, if any:
// without it the card would come back as a new card, saved to a new file
// without a trail.
struct KeptCard {
    docs::CardCells cells;
    std::optional<docs::KeptCorrection> correction;
};

// Cards kept when the program is ended from outside (a signal, the end of the
// session) before they were saved, for the next start to offer.
class CardRecovery {
public:
    virtual ~CardRecovery() = default;
    // Keeps the card, and its correction with it, under a new name and
    // returns it; "" when it could not be kept whole.
    virtual std::string keep(const KeptCard& card) = 0;
    // The names of the kept cards, oldest first.
    virtual std::vector<std::string> kept() = 0;
    // Takes a kept card for this program before it is offered, so that two
    // programs started at once never offer the same card; false when another
    // running program holds it or it is gone. The claim lasts until discard,
    // release or the end of the program, however it ends.
    virtual bool claim(const std::string& name) = 0;
    // Gives a claimed card back, still kept, for a later start.
    virtual void release(const std::string& name) = 0;
    // nullopt when the card, or the correction kept with it, cannot be read.
    virtual std::optional<KeptCard> read(const std::string& name) = 0;
    virtual void discard(const std::string& name) = 0;
};

}  // namespace hl::form
