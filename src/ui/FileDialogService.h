#pragma once

#include <QFlags>
#include <QString>

namespace tavmeli {

// Standard open and save file dialogs, each asked for with a title, a filter of
// "description|pattern" pairs, a default extension, an initial folder and the options below.
enum class FileDialogOption {
    OverwritePrompt = 0x1,  // saving over an existing file asks first
    HideReadOnly = 0x2,     // an open dialog offers no "open read-only" choice
    PathMustExist = 0x4,    // a name in a folder that does not exist is refused
    FileMustExist = 0x8,    // opening a file that does not exist is refused
};
Q_DECLARE_FLAGS(FileDialogOptions, FileDialogOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(FileDialogOptions)

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString filter;      // for example "Tavmeli Project (*.acv)|*.acv"
    QString defaultExt;  // without the dot, added to a name typed without an extension
    QString initialDir;  // empty: the dialog's own choice
    FileDialogOptions options;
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
