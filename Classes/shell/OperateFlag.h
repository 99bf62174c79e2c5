#pragma once

/// What Tools4GameControl does to a subtree's selectors and actions. Other values walk the
/// subtree without changing it.
enum OperateFlag {
    OPERATE_PAUSE = 0,
    OPERATE_RESUME = 1,
};
