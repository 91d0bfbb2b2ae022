#pragma once
// A MsgBoxScript for GoogleTest: a message box that finds no queued answer (or an answer that is not
// one of its buttons) is a test failure naming the box, and the test goes on with the box's default
// button.
#include "platform/msgbox.h"

#include <gtest/gtest.h>

class TestMsgBoxes : public MsgBoxScript {
public:
    TestMsgBoxes()
    {
        OnUnexpected([](const MsgBoxCall &call) {
            ADD_FAILURE() << "unexpected message box, title \"" << call.title.toStdString() << "\", style "
                          << call.style << ", text \"" << call.text.toStdString() << "\"";
        });
    }
};
