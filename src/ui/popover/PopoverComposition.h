#pragma once

// Makes the popover root the content of the hub's popover and torn-off window.
void installPopoverContent();
