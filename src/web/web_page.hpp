// The page's browser callbacks: touch, mouse and keys on the canvas, visibility, all handed to
// a WebSession.
#pragma once

namespace hexisle {

class WebSession;

// Registers the callbacks; `session` must outlive the page.
void ListenToPage(WebSession& session);

}  // namespace hexisle
