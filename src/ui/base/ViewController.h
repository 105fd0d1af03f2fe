#pragma once

#include "platform/ui/ViewController.h"

// The template screen every new client starts with. No screen opens it; it adds nothing to the
// platform's screen.
class ViewController : public platform::ViewController {};
