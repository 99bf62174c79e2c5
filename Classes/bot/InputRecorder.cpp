/*
 * Writes each event as one `InputScript` line behind a seed comment, and nothing more once the
 * stream has failed.
 */
#include "Classes/bot/InputRecorder.h"

#include "Classes/bot/InputScript.h"

InputRecorder::InputRecorder(const std::string& path, long seed) : m_file(path, std::ios::trunc) {
    if (m_file) m_file << InputScript::seedLine(seed) << '\n' << std::flush;
}

void InputRecorder::record(const InputEvent& event) {
    if (m_file) m_file << InputScript::formatLine(event) << '\n' << std::flush;
}
