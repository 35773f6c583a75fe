#pragma once

// Flushes the identity page's pending edits before the monitor stops at quit.
class IdentityEditorSeam
{
public:
    virtual ~IdentityEditorSeam() = default;
    virtual void flush() = 0;
};
