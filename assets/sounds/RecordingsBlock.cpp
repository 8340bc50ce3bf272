// The synthesised recordings, assembled straight into the program's read-only data. The block
// holds them back to back in catalogue order; its path comes from the build.
//
// This unit includes nothing, so that it can be compiled for any target, and its directives
// are the ones every ELF assembler takes: "%object", not "@object", because "@" starts a
// comment on 32-bit ARM.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".globl dravmoor_recordings_block\n"
    ".type dravmoor_recordings_block, %object\n"
    "dravmoor_recordings_block:\n"
    ".incbin \"" DRAVMOOR_RECORDINGS_BLOCK "\"\n"
    ".globl dravmoor_recordings_block_end\n"
    ".type dravmoor_recordings_block_end, %object\n"
    "dravmoor_recordings_block_end:\n"
    ".byte 0\n"
    ".size dravmoor_recordings_block, dravmoor_recordings_block_end - dravmoor_recordings_block\n"
    ".size dravmoor_recordings_block_end, 1\n"
    ".popsection\n");
