#pragma once

#include <QString>

namespace tavmeli {

// Standard open and save file dialogs, set up the way a classic common dialog control is: a title,
// a filter of "description|pattern" pairs, a default extension, an initial folder and flag values.
namespace FileDialogFlag {
inline constexpr int OverwritePrompt = 2;
inline constexpr int HideReadOnly = 4;
inline constexpr int PathMustExist = 2048;
inline constexpr int FileMustExist = 4096;
}  // namespace FileDialogFlag

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString filter;      // for example "Tavmeli Project (*.acv)|*.acv"
    QString defaultExt;  // without the dot, added to a name typed without an extension
    QString initialDir;  // empty: the dialog's own choice
    int flags = 0;
    QString fileName;  // the name the dialog starts with
};

enum class FileDialogOutcome { Chosen, Cancelled, Failed };

struct FileDialogResult {
    FileDialogOutcome outcome = FileDialogOutcome::Cancelled;
    QString fileName;       // the chosen file's full path when Chosen
    bool readOnly = false;  // the read-only box was ticked
};

class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    virtual FileDialogResult show(const FileDialogRequest& request) = 0;
};

// Qt's own (non-native) dialog. Overwrite prompt asks before an existing file is chosen in a save
// dialog; path must exist refuses a name in a folder that does not exist and file must exist a
// file that does not, each with a warning while the dialog stays open; an open dialog shows a
// read-only box unless hide read-only is set.
class QtFileDialogService final : public FileDialogService {
  public:
    FileDialogResult show(const FileDialogRequest& request) override;
};

// "description|pattern" pairs as Qt name filters: "Curves|*.acv" gives "Curves (*.acv)", and a
// description that already ends with its patterns, "Files(*.acv)|*.acv", stays "Files(*.acv)".
QStringList qtNameFilters(const QString& filter);

}  // namespace tavmeli
