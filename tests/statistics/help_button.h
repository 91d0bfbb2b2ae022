#pragma once
// The help button of an analysis window: at the top right of the window, and clear of every graph the window
// shows (it does not meet a graph, or it lies inside the graph, clear of its frame, above its plot).
#include "platform/graph.h"

#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>

inline ::testing::AssertionResult HelpButtonClearOfGraphs(QWidget &window, QPushButton *help)
{
    const QRect button(help->mapTo(&window, QPoint(0, 0)), help->size());
    if (!help->isVisibleTo(&window) || button.top() > 20 || button.right() < window.width() - 40)
        return ::testing::AssertionFailure() << "the help button is not at the top right";
    for (Graph *graph : window.findChildren<Graph *>()) {
        if (!graph->isVisibleTo(&window))
            continue;
        const QRect place(graph->mapTo(&window, QPoint(0, 0)), graph->size());
        if (!place.intersects(button))
            continue;
        const GraphLayout layout =
            LayOutGraph(graph->DrawnPicture(), graph->Style(), QRectF(QPointF(0, 0), QSizeF(graph->size())), graph);
        if (place.adjusted(4, 4, -4, -4).contains(button) && button.bottom() - place.top() < layout.plot.top())
            continue;
        return ::testing::AssertionFailure()
               << "the help button overlaps the graph titled \"" << graph->DrawnPicture().title.toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
}
