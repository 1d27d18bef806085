#pragma once

#include <QString>

#include <functional>

namespace zeb {

/// How far a conversion has come.
struct ConversionProgress {
    enum class Stage {
        Forming,  ///< the file as a whole is being copied or written
        Objects,  ///< objects become pictures
        Encoding, ///< texts are encoded
    };

    Stage stage = Stage::Forming;
    double share = 0; ///< of the stage, from 0 to 1
    QString text;     ///< the one being encoded
};

/// Called very often, on the conversion's own thread: it should only take note.
using ProgressReport = std::function<void(const ConversionProgress&)>;

} // namespace zeb
