#pragma once

// Flushes the identity page's pending edits before the monitor stops at quit. The profile
// settings install the real one; the stand-in has nothing pending.
class IdentityEditorSeam
{
public:
    virtual ~IdentityEditorSeam() = default;
    virtual void flush() = 0;

    static IdentityEditorSeam& shared();
    static void install(IdentityEditorSeam* seam);
};
