// Keeps Xlib's list of the requests it sent from growing for as long as the game runs.
#pragma once

// Qt's X11 platform writes each new caption to WM_NAME through Xlib, and leaves
// reading from the server to XCB. Xlib then keeps a note of every such request until
// an Xlib call of its own waits for a reply, which Qt never makes: with the score in
// the caption, that is one more note every tick, for good. Called after each caption
// change; now and then it makes the one round trip that lets Xlib drop its notes.
void captionWritten();
