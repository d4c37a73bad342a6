#pragma once

#include "core/PoolManager.h"

namespace play {

/// The motion of a block's arrow, beside its `NoteObj`.
class Note : public engine::Component {
public:
    /// Stops the arrow's tweens.
    void initNote();
    /// Shows the arrow breaking in two.
    void generateBreakAnim();

    /// The lane.
    int arrow_dir = 0;

private:
    core::PoolObjectEnum breakObjType() const;
    void flyAnim(engine::Object& effect) const;
};

}  // namespace play
