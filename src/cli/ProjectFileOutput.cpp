/*
 * Passes each block on to a FileReplacement made when first needed, or for "-" gathers the blocks
 * in memory, until commit() settles either kind.
 */
#include "cli/ProjectFileOutput.h"

#include "cli/CliSupport.h"
#include "cli/FileArguments.h"
#include "platform/FileReplacement.h"

namespace tavmeli::cli {

ProjectFileOutput::ProjectFileOutput(std::string name)
    : m_name(std::move(name)), m_keepBytes(isStandardStream(m_name)) {}

// Defined here because unique_ptr needs the complete FileReplacement, which the header only
// declares.
ProjectFileOutput::~ProjectFileOutput() = default;

bool ProjectFileOutput::write(std::string_view block) {
    if (m_keepBytes) {
        m_bytes.append(block);
    }
    if (isStandardStream(m_name)) {
        return true;
    }
    if (!m_file) {
        m_file = std::make_unique<FileReplacement>(NativePath{m_name});
    }
    return m_file->write(block);
}

bool ProjectFileOutput::commit() {
    if (isStandardStream(m_name)) {
        return writeToStandardOutput(m_bytes);
    }
    // Without an earlier write() the commit still goes ahead, with no bytes.
    if (!m_file) {
        m_file = std::make_unique<FileReplacement>(NativePath{m_name});
    }
    if (!m_file->commit()) {
        printMessage(shownOutputName(m_name) + ": cannot be written (" + m_file->problem() +
                     "); it is left as it was");
        return false;
    }
    return true;
}

}  // namespace tavmeli::cli
