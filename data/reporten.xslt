<?xml version="1.0" encoding="UTF-8"?>
<!--
  Quorel design report, English: the texts of the report page in report_body.xsl, which lies
  beside this sheet and holds every template. report_cn.xslt gives the same names in Chinese; a
  label added here needs its translation there.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="report_body.xsl"/>

  <xsl:variable name="lang.code">en</xsl:variable>
  <xsl:variable name="lang.fonts">"DejaVu Sans", "Liberation Sans", Arial, sans-serif</xsl:variable>
  <!-- The diagrams as the result file names them, with English labels. -->
  <xsl:variable name="lang.chinese">false</xsl:variable>

  <!-- The pipe size warning of a valve: its label starts the sentence in lower case. -->
  <xsl:template name="valvesizewarning">
    <xsl:param name="name"/>
    <xsl:param name="high"/>
    <xsl:text>The pipe size of the </xsl:text>
    <xsl:value-of select="concat(translate(substring($name, 1, 1), 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz'), substring($name, 2))"/>
    <xsl:choose>
      <xsl:when test="$high"><xsl:text> is above the largest size.</xsl:text></xsl:when>
      <xsl:otherwise><xsl:text> is below the smallest size.</xsl:text></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- "6 in duty + 1 standby". -->
  <xsl:template name="dutystandby">
    <xsl:param name="duty"/>
    <xsl:param name="standby"/>
    <xsl:param name="kind"/>
    <xsl:value-of select="$duty"/>
    <span class="standby"><xsl:text> in duty + </xsl:text><xsl:value-of select="$standby"/><xsl:text> standby</xsl:text></span>
  </xsl:template>

  <!-- ===================================================================== page -->
  <xsl:variable name="txt.title"><xsl:text>Design report: </xsl:text></xsl:variable>
  <xsl:variable name="txt.heading">Ultrafiltration System Design Report</xsl:variable>
  <!-- The engine's time unit labels. -->
  <xsl:variable name="txt.unit.day">day</xsl:variable>
  <xsl:variable name="txt.unit.days">day(s)</xsl:variable>
  <xsl:variable name="txt.unit.h">h</xsl:variable>
  <xsl:variable name="txt.unit.min">min</xsl:variable>
  <xsl:variable name="txt.unit.s">s</xsl:variable>
  <xsl:variable name="txt.yes">Yes</xsl:variable>
  <xsl:variable name="txt.no">No</xsl:variable>
  <!-- Between the items of a list in a sentence. -->
  <xsl:variable name="txt.listseparator">;</xsl:variable>

  <!-- ===================================================================== project and summary -->
  <xsl:variable name="txt.designer">Designer</xsl:variable>
  <xsl:variable name="txt.date">Date</xsl:variable>
  <xsl:variable name="txt.module">Membrane module</xsl:variable>
  <xsl:variable name="txt.summary">Design summary</xsl:variable>
  <xsl:variable name="txt.kf.capacity">Net filtrate capacity</xsl:variable>
  <xsl:variable name="txt.kf.capacity.note">Average net filtrate flow</xsl:variable>
  <xsl:variable name="txt.kf.skids">UF skids</xsl:variable>
  <xsl:variable name="txt.kf.perskid"><xsl:text>Modules per skid: </xsl:text></xsl:variable>
  <xsl:variable name="txt.kf.modules">Membrane modules</xsl:variable>
  <xsl:variable name="txt.kf.flux">Filtrate flux</xsl:variable>
  <xsl:variable name="txt.kf.flux.note">At the design temperature</xsl:variable>
  <xsl:variable name="txt.kf.energy.note">All consumers, per volume of filtrate</xsl:variable>
  <xsl:variable name="txt.kf.cost">Running cost</xsl:variable>
  <xsl:variable name="txt.kf.cost.note">Energy and chemicals, per volume of filtrate</xsl:variable>
  <xsl:variable name="txt.kf.cost.estimate">Some prices were not given: default prices used</xsl:variable>
  <xsl:variable name="txt.kf.warnings.see">See the list below</xsl:variable>
  <xsl:variable name="txt.kf.warnings.none">Every checked value is within its limits</xsl:variable>
  <xsl:variable name="txt.standby">standby</xsl:variable>

  <!-- ===================================================================== diagrams -->
  <xsl:variable name="txt.pfd">Process flow diagram</xsl:variable>
  <xsl:variable name="txt.pfd.overview">Overview</xsl:variable>
  <xsl:variable name="txt.pfd.skids">UF skids</xsl:variable>
  <xsl:variable name="txt.pfd.notdrawn">Also dosed in this design, not drawn:</xsl:variable>

  <!-- ===================================================================== feed and product water -->
  <xsl:variable name="txt.waterclass.waste">Waste water</xsl:variable>
  <xsl:variable name="txt.waterclass.surfaceturbid">Surface water, turbidity of 15 NTU and above</xsl:variable>
  <xsl:variable name="txt.waterclass.surfaceclear">Surface water, turbidity below 15 NTU</xsl:variable>
  <xsl:variable name="txt.waterclass.sea">Sea water</xsl:variable>
  <xsl:variable name="txt.waterclass.pretreated">Pretreated surface water</xsl:variable>
  <xsl:variable name="txt.waterclass.municipal">Municipal water</xsl:variable>
  <xsl:variable name="txt.waterclass.ground">Ground water</xsl:variable>
  <xsl:variable name="txt.feedwater">Feed water</xsl:variable>
  <xsl:variable name="txt.watertype">Water type</xsl:variable>
  <xsl:variable name="txt.temp.min">Minimum temperature</xsl:variable>
  <xsl:variable name="txt.temp.design">Design temperature</xsl:variable>
  <xsl:variable name="txt.turbidity">Turbidity</xsl:variable>
  <xsl:variable name="txt.toc">Total organic carbon (TOC)</xsl:variable>
  <xsl:variable name="txt.tss">Suspended solids (TSS)</xsl:variable>
  <xsl:variable name="txt.designbasis">Design basis</xsl:variable>
  <xsl:variable name="txt.notknown">Not known</xsl:variable>
  <xsl:variable name="txt.productwater">Product water</xsl:variable>
  <xsl:variable name="txt.sdi">Silt density index (SDI)</xsl:variable>

  <!-- ===================================================================== system -->
  <xsl:variable name="txt.system">System</xsl:variable>
  <xsl:variable name="txt.designmode">Design mode</xsl:variable>
  <xsl:variable name="txt.constantflux">Constant flux</xsl:variable>
  <xsl:variable name="txt.constantpressure">Constant pressure</xsl:variable>
  <xsl:variable name="txt.largesystem">Large system</xsl:variable>
  <xsl:variable name="txt.skids">Skids in operation</xsl:variable>
  <xsl:variable name="txt.skids.standby">Standby skids</xsl:variable>
  <xsl:variable name="txt.modulesperskid">Modules per skid</xsl:variable>
  <xsl:variable name="txt.modules">Modules in operation</xsl:variable>
  <xsl:variable name="txt.modules.standby">Standby modules</xsl:variable>
  <xsl:variable name="txt.filtrationmode">Filtration mode</xsl:variable>
  <xsl:variable name="txt.crossflow">Cross flow</xsl:variable>
  <xsl:variable name="txt.fullflow">Full flow (dead end)</xsl:variable>
  <xsl:variable name="txt.flux.design">Filtrate flux, design temperature</xsl:variable>
  <xsl:variable name="txt.flux.min">Filtrate flux, minimum temperature</xsl:variable>
  <xsl:variable name="txt.cipflux.design">Filtrate flux during CIP, design temperature</xsl:variable>
  <xsl:variable name="txt.cipflux.min">Filtrate flux during CIP, minimum temperature</xsl:variable>
  <xsl:variable name="txt.recovery">Recovery</xsl:variable>
  <xsl:variable name="txt.tmp.design">Initial TMP, design temperature</xsl:variable>
  <xsl:variable name="txt.tmp.min">Initial TMP, minimum temperature</xsl:variable>
  <xsl:variable name="txt.skidflow">Filtrate flow per skid</xsl:variable>
  <xsl:variable name="txt.outletpressure">Filtrate outlet pressure</xsl:variable>
  <xsl:variable name="txt.chemstorage">Chemical storage</xsl:variable>
  <xsl:variable name="txt.area">Membrane area</xsl:variable>
  <xsl:variable name="txt.length">Length</xsl:variable>
  <xsl:variable name="txt.volume">Volume</xsl:variable>
  <xsl:variable name="txt.strainer">Strainer</xsl:variable>
  <xsl:variable name="txt.poresize">Pore size</xsl:variable>

  <!-- ===================================================================== backwash, CEB, CIP -->
  <xsl:variable name="txt.backwash">Backwash</xsl:variable>
  <xsl:variable name="txt.bwwater">Backwash water</xsl:variable>
  <xsl:variable name="txt.roconcentrate">Reverse osmosis concentrate</xsl:variable>
  <xsl:variable name="txt.ropermeate">Reverse osmosis permeate</xsl:variable>
  <xsl:variable name="txt.uffiltrate">Ultrafiltration filtrate</xsl:variable>
  <xsl:variable name="txt.ffwater">Forward flush water</xsl:variable>
  <xsl:variable name="txt.othersource">Water from another source</xsl:variable>
  <xsl:variable name="txt.oxidantdosing">Oxidant dosing</xsl:variable>
  <xsl:variable name="txt.atsource">At the source</xsl:variable>
  <xsl:variable name="txt.inbwwater">In the backwash water</xsl:variable>
  <xsl:variable name="txt.bwflux">Backwash flux</xsl:variable>
  <xsl:variable name="txt.airflow">Air scour flow per module</xsl:variable>
  <xsl:variable name="txt.ffflow">Forward flush flow per module</xsl:variable>
  <xsl:variable name="txt.bwinterval">Backwash interval</xsl:variable>
  <xsl:variable name="txt.airinterval">Air scour interval</xsl:variable>
  <xsl:variable name="txt.bwrepeats">Backwash repetitions</xsl:variable>
  <xsl:variable name="txt.bwskids">Skids backwashed together</xsl:variable>
  <xsl:variable name="txt.bwsteps">Backwash steps</xsl:variable>
  <xsl:variable name="txt.step.airinlet">Air inlet</xsl:variable>
  <xsl:variable name="txt.step.bleed">Bleed</xsl:variable>
  <xsl:variable name="txt.step.bw1">Backwash 1</xsl:variable>
  <xsl:variable name="txt.step.bw2">Backwash 2</xsl:variable>
  <xsl:variable name="txt.step.ff">Forward flush</xsl:variable>
  <xsl:variable name="txt.step.valveaction">Valve action</xsl:variable>
  <xsl:variable name="txt.ceb">Chemically enhanced backwash (CEB)</xsl:variable>
  <xsl:variable name="txt.cebchemicals">CEB chemicals</xsl:variable>
  <xsl:variable name="txt.cebflux">CEB flux</xsl:variable>
  <xsl:variable name="txt.alkinterval">Interval of the alkaline CEB</xsl:variable>
  <xsl:variable name="txt.acdinterval">Interval of the acid CEB</xsl:variable>
  <xsl:variable name="txt.dosingtime">Dosing time</xsl:variable>
  <xsl:variable name="txt.soaktime">Soak time</xsl:variable>
  <xsl:variable name="txt.cip">Clean in place (CIP)</xsl:variable>
  <xsl:variable name="txt.cipchemicals">Cleaning chemicals</xsl:variable>
  <xsl:variable name="txt.acidandalkali">Acid and alkali</xsl:variable>
  <xsl:variable name="txt.acid">Acid</xsl:variable>
  <xsl:variable name="txt.alkali">Alkali</xsl:variable>
  <xsl:variable name="txt.none">None</xsl:variable>
  <xsl:variable name="txt.cipinterval">CIP interval</xsl:variable>
  <xsl:variable name="txt.cleanflow">Cleaning flow per module</xsl:variable>
  <xsl:variable name="txt.cleantime">Cleaning time</xsl:variable>
  <xsl:variable name="txt.cipreuses">Uses of one cleaning solution</xsl:variable>
  <xsl:variable name="txt.cipskids">Skids cleaned together</xsl:variable>

  <!-- ===================================================================== tables -->
  <xsl:variable name="txt.flowname.feedflow">Feed flow</xsl:variable>
  <xsl:variable name="txt.flowname.feednetflow">Net feed flow</xsl:variable>
  <xsl:variable name="txt.flowname.filtrategrossflow">Gross filtrate flow</xsl:variable>
  <xsl:variable name="txt.flowname.filtratenetflow">Net filtrate flow</xsl:variable>
  <xsl:variable name="txt.flowname.totalwasteflow">Total waste flow</xsl:variable>
  <xsl:variable name="txt.flowname.bwwasteflow">Backwash waste flow</xsl:variable>
  <xsl:variable name="txt.flowname.ffwasteflow">Forward flush waste flow</xsl:variable>
  <xsl:variable name="txt.flowname.cebwasteflow">CEB waste flow</xsl:variable>
  <xsl:variable name="txt.flowname.cipwasteflow">CIP waste flow</xsl:variable>
  <xsl:variable name="txt.flowname.crossflow">Cross flow</xsl:variable>
  <xsl:variable name="txt.flowname.airflow">Air flow</xsl:variable>
  <xsl:variable name="txt.flows">Flows</xsl:variable>
  <xsl:variable name="txt.stream">Stream</xsl:variable>
  <xsl:variable name="txt.minimum">Minimum</xsl:variable>
  <xsl:variable name="txt.maximum">Maximum</xsl:variable>
  <xsl:variable name="txt.average">Average</xsl:variable>

  <xsl:variable name="txt.tankname.oxdtank">Oxidant tank</xsl:variable>
  <xsl:variable name="txt.tankname.cebacdtank">CEB acid tank</xsl:variable>
  <xsl:variable name="txt.tankname.cebalktank">CEB alkali tank</xsl:variable>
  <xsl:variable name="txt.tankname.ceboxdtank">CEB oxidant tank</xsl:variable>
  <xsl:variable name="txt.tankname.ciptank">CIP tank</xsl:variable>
  <xsl:variable name="txt.tankname.ufpermeatetank">UF filtrate tank</xsl:variable>
  <xsl:variable name="txt.tanks">Tanks</xsl:variable>
  <xsl:variable name="txt.tank">Tank</xsl:variable>
  <xsl:variable name="txt.number">Number</xsl:variable>
  <xsl:variable name="txt.notanks">No tanks</xsl:variable>

  <xsl:variable name="txt.valvename.feedvalve">Feed valve</xsl:variable>
  <xsl:variable name="txt.valvename.permeatevalve">Filtrate valve</xsl:variable>
  <xsl:variable name="txt.valvename.bwvalve">Backwash inlet valve</xsl:variable>
  <xsl:variable name="txt.valvename.bwcontvalve">Backwash outlet valve</xsl:variable>
  <xsl:variable name="txt.valvename.ffvalve">Forward flush inlet valve</xsl:variable>
  <xsl:variable name="txt.valvename.ffcontvalve">Forward flush outlet valve</xsl:variable>
  <xsl:variable name="txt.valvename.airvalve">Air inlet valve</xsl:variable>
  <xsl:variable name="txt.valves">Automatic valves</xsl:variable>
  <xsl:variable name="txt.valve">Valve</xsl:variable>
  <xsl:variable name="txt.class">Class</xsl:variable>
  <xsl:variable name="txt.velocity">Design velocity</xsl:variable>
  <xsl:variable name="txt.pipesize">Pipe size</xsl:variable>
  <xsl:variable name="txt.nominalsize">Nominal size</xsl:variable>

  <xsl:variable name="txt.chemicalname.feedacid">Feed acid</xsl:variable>
  <xsl:variable name="txt.chemicalname.feedcoagulant">Feed coagulant</xsl:variable>
  <xsl:variable name="txt.chemicalname.bwoxidant">Oxidant</xsl:variable>
  <xsl:variable name="txt.chemicalname.cebacid">CEB acid</xsl:variable>
  <xsl:variable name="txt.chemicalname.cebalkali">CEB alkali</xsl:variable>
  <xsl:variable name="txt.chemicalname.ceboxidant">CEB oxidant</xsl:variable>
  <xsl:variable name="txt.chemicalname.cipacid">CIP acid</xsl:variable>
  <xsl:variable name="txt.chemicalname.cipalkali">CIP alkali</xsl:variable>
  <xsl:variable name="txt.chemicalname.cipoxidant">CIP oxidant</xsl:variable>
  <xsl:variable name="txt.total">Total</xsl:variable>
  <xsl:variable name="txt.chemicals">Chemicals</xsl:variable>
  <xsl:variable name="txt.use">Use</xsl:variable>
  <xsl:variable name="txt.product">Product</xsl:variable>
  <xsl:variable name="txt.dose">Dose</xsl:variable>
  <xsl:variable name="txt.unitprice">Unit price</xsl:variable>
  <xsl:variable name="txt.concentration">Concentration</xsl:variable>
  <xsl:variable name="txt.density">Density</xsl:variable>
  <xsl:variable name="txt.doseflow">Dosing flow</xsl:variable>
  <xsl:variable name="txt.consumption">Consumption</xsl:variable>
  <xsl:variable name="txt.consumption.total">Total consumption</xsl:variable>

  <xsl:variable name="txt.powername.feedpump">Feed pump</xsl:variable>
  <xsl:variable name="txt.powername.recirclepump">Recirculation pump</xsl:variable>
  <xsl:variable name="txt.powername.backwashpump">Backwash pump</xsl:variable>
  <xsl:variable name="txt.powername.cippump">CIP pump</xsl:variable>
  <xsl:variable name="txt.powername.oxidantpump">Oxidant dosing pump</xsl:variable>
  <xsl:variable name="txt.powername.cebacidpump">CEB acid dosing pump</xsl:variable>
  <xsl:variable name="txt.powername.ceboxidantpump">CEB oxidant dosing pump</xsl:variable>
  <xsl:variable name="txt.powername.cebalkalipump">CEB alkali dosing pump</xsl:variable>
  <xsl:variable name="txt.powername.cebdosepumps">CEB dosing pumps</xsl:variable>
  <xsl:variable name="txt.powername.ciptankheater">CIP tank heater</xsl:variable>
  <xsl:variable name="txt.powername.compressor">Air compressor</xsl:variable>
  <xsl:variable name="txt.powername.valveactuators">Valve actuators</xsl:variable>
  <xsl:variable name="txt.powername.instrumentation">Instrumentation</xsl:variable>
  <xsl:variable name="txt.power">Power</xsl:variable>
  <xsl:variable name="txt.consumer">Consumer</xsl:variable>
  <xsl:variable name="txt.pumpefficiency">Pump efficiency</xsl:variable>
  <xsl:variable name="txt.motorefficiency">Motor efficiency</xsl:variable>
  <xsl:variable name="txt.head.max">Maximum head</xsl:variable>
  <xsl:variable name="txt.head.design">Design head</xsl:variable>
  <xsl:variable name="txt.pumpflow">Flow</xsl:variable>
  <xsl:variable name="txt.runningtime">Running time</xsl:variable>
  <xsl:variable name="txt.specificenergy">Specific energy</xsl:variable>
  <xsl:variable name="txt.specificenergy.total">Total specific energy</xsl:variable>
  <xsl:variable name="txt.specificenergy.listed">Subtotal of the pumps listed</xsl:variable>
  <xsl:variable name="txt.specificenergy.listed.note">The total specific energy of the plant, with the CIP heater, compressor, valve actuators and instrumentation, is in the energy cost table below.</xsl:variable>

  <!-- ===================================================================== costs -->
  <xsl:variable name="txt.powercost">Running cost: energy</xsl:variable>
  <xsl:variable name="txt.powercost.note">No electricity price was given; the costs use the default price.</xsl:variable>
  <xsl:variable name="txt.electricityprice">Electricity price</xsl:variable>
  <xsl:variable name="txt.cost">Cost</xsl:variable>
  <xsl:variable name="txt.powercost.day">Energy cost per day</xsl:variable>
  <xsl:variable name="txt.powercost.volume">Energy cost per volume of filtrate</xsl:variable>
  <xsl:variable name="txt.chemcost">Running cost: chemicals</xsl:variable>
  <xsl:variable name="txt.chemcost.note">Prices marked "not given" were not known; those costs use the default prices.</xsl:variable>
  <xsl:variable name="txt.chemical">Chemical</xsl:variable>
  <!-- Follows the unit price. -->
  <xsl:variable name="txt.notgiven"><xsl:text> (not given)</xsl:text></xsl:variable>
  <xsl:variable name="txt.chemcost.day">Chemical cost per day</xsl:variable>
  <xsl:variable name="txt.chemcost.volume">Chemical cost per volume of filtrate</xsl:variable>
  <xsl:variable name="txt.totalcost">Total running cost</xsl:variable>
  <xsl:variable name="txt.totalcost.note">Some prices were not known; the total uses default prices for them.</xsl:variable>
  <xsl:variable name="txt.totalcost.day">Cost per day</xsl:variable>
  <xsl:variable name="txt.totalcost.volume">Cost per volume of filtrate</xsl:variable>

  <!-- ===================================================================== operation tables -->
  <xsl:variable name="txt.intervals">Cleaning intervals</xsl:variable>
  <xsl:variable name="txt.operation">Operation</xsl:variable>
  <xsl:variable name="txt.interval">Interval</xsl:variable>
  <xsl:variable name="txt.duration">Duration</xsl:variable>
  <xsl:variable name="txt.airscour">Air scour</xsl:variable>
  <xsl:variable name="txt.ceb.alkaline">Alkaline CEB</xsl:variable>
  <xsl:variable name="txt.ceb.acid">Acid CEB</xsl:variable>
  <xsl:variable name="txt.cleaninplace">Clean in place</xsl:variable>
  <xsl:variable name="txt.sequence">Operation sequence of a backwash</xsl:variable>
  <xsl:variable name="txt.step">Step</xsl:variable>
  <xsl:variable name="txt.step.tobackwash">Valves change over to backwash</xsl:variable>
  <xsl:variable name="txt.step.bwfirst">Backwash, first step</xsl:variable>
  <xsl:variable name="txt.step.bwsecond">Backwash, second step</xsl:variable>
  <xsl:variable name="txt.step.tofiltration">Valves change over to filtration</xsl:variable>

  <!-- ===================================================================== warnings -->
  <xsl:variable name="txt.warning.filtratefluxlow">The design filtrate flux is below the lowest flux for this application.</xsl:variable>
  <xsl:variable name="txt.warning.filtratefluxhigh">The design filtrate flux is above the highest flux for this application.</xsl:variable>
  <xsl:variable name="txt.warning.bwfluxlow">The backwash flux is below the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.bwfluxhigh">The backwash flux is above the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.cebfluxhigh">The CEB flux is above the highest backwash flux.</xsl:variable>
  <xsl:variable name="txt.warning.gasflowlow">The air scour flow per module is below the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.gasflowhigh">The air scour flow per module is above the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.ffflowlow">The forward flush flow per module is below the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.ffflowhigh">The forward flush flow per module is above the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.prodpresslow">The filtrate outlet pressure is below the allowed range.</xsl:variable>
  <xsl:variable name="txt.warning.prodpresshigh">The filtrate outlet pressure is above the allowed range.</xsl:variable>
  <xsl:variable name="txt.warning.mintemplow">The minimum feed temperature is below the operating range of the module.</xsl:variable>
  <xsl:variable name="txt.warning.mintemphigh">The minimum feed temperature is above the operating range of the module.</xsl:variable>
  <xsl:variable name="txt.warning.dgntemplow">The design feed temperature is below the operating range of the module.</xsl:variable>
  <xsl:variable name="txt.warning.dgntemphigh">The design feed temperature is above the operating range of the module.</xsl:variable>
  <xsl:variable name="txt.warning.feedntu">The feed turbidity is above the highest turbidity for ultrafiltration.</xsl:variable>
  <xsl:variable name="txt.warning.feedtoc">The feed total organic carbon is above the highest value for ultrafiltration.</xsl:variable>
  <xsl:variable name="txt.warning.feedtss">The feed suspended solids are above the highest value for ultrafiltration.</xsl:variable>
  <xsl:variable name="txt.warning.bwfreqexceeded">The backwash interval is outside the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.bw1durexceeded">The duration of the first backwash step is outside the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.bw2durexceeded">The duration of the second backwash step is outside the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.gasfreqexceeded">The air scour interval is outside the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.bleeddurexceeded">The bleed time is outside the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.airinletdurexceeded">The air inlet time is outside the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.ffdurexceeded">The forward flush time is outside the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.valveactdurexceeded">The valve action time is outside the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.cebsoakdurexceeded">The CEB soak time is outside the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.cipfrqexceeded">The CIP interval is outside the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.cipdurexceeded">The CIP time is outside the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.cipflowlow">The CIP flow per module is below the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.cipflowhigh">The CIP flow per module is above the recommended range.</xsl:variable>
  <xsl:variable name="txt.warning.tmphigh">The initial transmembrane pressure at the design temperature is above the highest pressure.</xsl:variable>
  <xsl:variable name="txt.warning.feedpresshigh">The design head of the feed pump is above the highest pressure.</xsl:variable>
  <xsl:variable name="txt.warning.bwpresshigh">The design head of the backwash pump is above the highest pressure.</xsl:variable>
  <xsl:variable name="txt.warning.gaspresshigh">The design pressure of the air compressor is above the highest pressure.</xsl:variable>
  <xsl:variable name="txt.warnings">Design warnings</xsl:variable>
  <xsl:variable name="txt.warning">Warning</xsl:variable>
  <xsl:variable name="txt.value">Value</xsl:variable>
  <xsl:variable name="txt.limit">Limit</xsl:variable>
  <xsl:variable name="txt.warnings.legend">Each warning is also marked beside its value in the report.</xsl:variable>
  <xsl:variable name="txt.nowarnings">No design warnings: every checked value is within its limits.</xsl:variable>
</xsl:stylesheet>
