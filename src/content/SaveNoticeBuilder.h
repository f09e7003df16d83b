#pragma once

class SaveFailedNotice;

namespace content {

// The once-a-run notice that progress cannot be saved, above every scene and kept across them.
SaveFailedNotice* MakeSaveFailedNotice();

}  // namespace content
