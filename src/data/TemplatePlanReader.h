#pragma once
// Routing templates (Routing_templates) into the template store, and the plan by
// quantity (ProductionPlanQty) into PlanQtyTable. Neither shows a message.
struct ProgramState;

// True when at least one template was read; without templates the store holds
// element 0 only and TemplateOpTable is left as it was.
bool ReadRoutingTemplates(ProgramState& s);
// True when the plan was read, also when it is empty.
bool ReadProductionPlanQty(ProgramState& s);
