// SPDX-License-Identifier: MIT
// The Xlib side of Qt's X11 connection, where Qt leaves two loose ends.
#pragma once

// Qt's X11 platform writes each new caption to WM_NAME through Xlib, and leaves
// reading from the server to XCB. Xlib then keeps a note of every such request until
// an Xlib call of its own waits for a reply, which Qt never makes: with the score in
// the caption, that is one more note every tick, for good. Called after each caption
// change; now and then it makes the one round trip that lets Xlib drop its notes.
void captionWritten();

// When the X server goes away, Qt finds out through XCB or through Xlib, whichever
// reads first, unless a write to the dead socket kills the program with SIGPIPE
// first. Through XCB it says so in one line and exits with status 1; through Xlib two
// lines of Xlib's own follow Qt's. From this call on, every way says the same line.
void catchLostConnection();
