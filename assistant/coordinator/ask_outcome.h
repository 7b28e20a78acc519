#pragma once

// AskOutcome: what the chat coordinator did with a question from the ask bar: took it, refused it
// while the chat still answers (nothing changed), or found nothing to ask (nothing changed).

namespace korvane {

enum class AskOutcome { accepted, busy, ignored };

}  // namespace korvane
